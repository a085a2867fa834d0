#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <memory>

// A bare X server of a test's own (Xvfb) for a program it starts as a separate process, with
// xdotool to find and drive that program's windows. Only processes started after start() see the
// server; the test program keeps its own platform. Stopping restores the environment.
class Xtjener {
public:
    Xtjener() = default;
    ~Xtjener() { stopp(); }
    Xtjener(const Xtjener&) = delete;
    Xtjener& operator=(const Xtjener&) = delete;

    // False when this machine has no Xvfb or xdotool, or the server did not start.
    bool start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            return false;
        m_server = std::make_unique<QProcess>();
        // The server names the free display it took on its output.
        m_server->start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
        QByteArray nummer;
        while (!nummer.contains('\n') && m_server->waitForReadyRead(20000))
            nummer += m_server->readAllStandardOutput();
        if (nummer.trimmed().isEmpty())
            return false;
        m_display = qgetenv("DISPLAY");
        m_plattform = qgetenv("QT_QPA_PLATFORM");
        qputenv("DISPLAY", ':' + nummer.trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        m_byttet = true;
        return true;
    }

    void stopp()
    {
        if (m_byttet) {
            qputenv("DISPLAY", m_display);
            qputenv("QT_QPA_PLATFORM", m_plattform);
            m_byttet = false;
        }
        if (m_server) {
            m_server->terminate();
            m_server->waitForFinished();
            m_server.reset();
        }
    }

    // Runs xdotool on the server and gives what it prints; empty when it failed.
    static QString xdotool(const QStringList& argumenter)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), argumenter);
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()).trimmed() : QString();
    }

    // The titles of the visible windows of the process.
    static QStringList vinduer(qint64 pid)
    {
        QStringList titler;
        const QString id = xdotool(
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
        for (const QString& v : id.split(u'\n', Qt::SkipEmptyParts))
            titler << xdotool({QStringLiteral("getwindowname"), v});
        return titler;
    }

private:
    std::unique_ptr<QProcess> m_server;
    QByteArray m_display;
    QByteArray m_plattform;
    bool m_byttet = false;
};
