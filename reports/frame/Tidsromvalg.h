#pragma once

class QDateEdit;
class QGroupBox;
class QWidget;

// The "&Tidsrom" group of the report windows that run over a period: "&Fra:" and "T&il:" beside
// their date pickers, in the Norwegian date form with a calendar to pick from. The pickers are the
// window's own; the group only lays them out.
QGroupBox* LagTidsromvalg(QWidget* eier, QDateEdit* fra, QDateEdit* til);
