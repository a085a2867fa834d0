#pragma once

class QWidget;

// Makes an entry field (line, memo, spin box) read-only or editable again, and lets it look so: a
// read-only field takes the window's background, so nobody takes it for one he may type in.
void SettLesefelt(QWidget* felt, bool kunLes);

// True when the field is read-only and shows it.
bool ErVistSomLesefelt(const QWidget* felt);
