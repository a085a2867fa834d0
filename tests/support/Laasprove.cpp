/*
 * Lets a test meet timesheet locks held by another process. AnnetProgram starts the running test
 * binary again with a task in its environment, and the child carries it out in Laasprove and
 * answers with a line on standard output. The parent reads that answer with linje, and closing the
 * child's input tells a holder to let go.
 */
#include "tests/support/Laasprove.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QStringList>
#include <iostream>
#include <string>

#include "core/data/Globalt.h"
#include "core/data/LaasFil.h"
#include "core/data/Tegnsett.h"
#include "core/engine/StemplingsLaas.h"

namespace {

const char* const Oppdrag = "KORVANTA_LAASPROVE";

} // namespace

bool ErLaasprove()
{
    return qEnvironmentVariableIsSet(Oppdrag);
}

int Laasprove()
{
    const QStringList a = qEnvironmentVariable(Oppdrag).split(u'|');
    DataPrefiks = a.value(1) + u'/';
    Datakatalog = a.value(1);
    if (a.value(0) == u"hold") {
        Arbeidsstasjon = a.value(4);
        QList<int> numre;
        for (const QString& n : a.value(2).split(u','))
            numre << n.toInt();
        for (const int n : numre) {
            QByteArray navn = TekstTilLagret(a.value(3));
            QByteArray stasjon = TekstTilAnsi(a.value(4));
            if (!TaLaas(n, navn, 0, stasjon)) {
                std::cout << "avvist" << std::endl;
                return 1;
            }
        }
        // endl flushes the pipe, so the parent gets the answer while this process goes on holding
        // the locks.
        std::cout << "holdt" << std::endl;
        std::string linje;
        // Input lines are discarded; only the end of input ends the wait.
        while (std::getline(std::cin, linje)) {
        }
        // A killed process never gets here, so its locks are not released by this loop.
        for (const int n : numre)
            FrigiLaas(n, 0);
        return 0;
    }
    Arbeidsstasjon = QStringLiteral("KLOKKE2");
    const StemplingsLaas laas(a.value(2).toInt(), QByteArray("Klokke"));
    std::cout << (laas.holdt() ? std::string("holdt") : laas.avvisningstekst().toStdString()) << std::endl;
    return 0;
}

AnnetProgram::AnnetProgram(const QString& oppdrag)
{
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    miljoe.insert(QString::fromLatin1(Oppdrag), oppdrag);
    miljoe.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    m_prosess.setProcessEnvironment(miljoe);
    m_prosess.start(QCoreApplication::applicationFilePath(), {});
}

AnnetProgram::~AnnetProgram()
{
    if (m_prosess.state() != QProcess::NotRunning) {
        m_prosess.closeWriteChannel();
        if (!m_prosess.waitForFinished(5000))
            m_prosess.kill();
        m_prosess.waitForFinished(5000);
    }
}

QString AnnetProgram::linje()
{
    // A partial line keeps the loop waiting. Ten seconds without new data, or the end of the
    // process, stops it, and the result may then be empty.
    while (!m_prosess.canReadLine() && m_prosess.waitForReadyRead(10000)) {
    }
    return QString::fromUtf8(m_prosess.readLine()).trimmed();
}

void AnnetProgram::drep()
{
    m_prosess.kill();
    // Waits so that the process has normally ended before the test looks at its locks.
    m_prosess.waitForFinished(5000);
}

void AnnetProgram::avslutt()
{
    m_prosess.closeWriteChannel();
    m_prosess.waitForFinished(5000);
}
