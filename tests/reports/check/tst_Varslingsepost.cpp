#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "reports/check/TValgForm.h"
#include "reports/check/Varslingsepost.h"
#include "tests/reports/Smtptjener.h"
#include "tests/support/TestMiljoe.h"

class TestVarslingsepost : public QObject {
    Q_OBJECT

    std::unique_ptr<TestMiljoe> m_miljoe;
    std::unique_ptr<TempKatalog> m_katalog;
    FastKlokke m_klokke{QDateTime(QDate(2026, 5, 12), QTime(10, 0), Qt::UTC)};

private slots:
    void init()
    {
        m_miljoe = std::make_unique<TestMiljoe>();
        m_katalog = std::make_unique<TempKatalog>();
        Programkatalog = m_katalog->sti();
        SettKommandolinje({});
        Klokke::settAktiv(&m_klokke);
    }
    void cleanup()
    {
        Klokke::settAktiv(nullptr);
        NullstillKommandolinje();
        m_katalog.reset();
        m_miljoe.reset();
    }

    void mottakere_data()
    {
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QStringList>("adresser");
        QTest::newRow("en") << QStringLiteral("drift@example.no") << QStringList{QStringLiteral("drift@example.no")};
        QTest::newRow("komma og semikolon")
            << QStringLiteral(" a@example.no, b.c@post.example.no ;d+e@example.no;")
            << QStringList{QStringLiteral("a@example.no"), QStringLiteral("b.c@post.example.no"),
                           QStringLiteral("d+e@example.no")};
        QTest::newRow("tom") << QStringLiteral(" ; ") << QStringList();
        QTest::newRow("linjeskift") << QStringLiteral("a@example.no\r\nRCPT TO:<b@example.no>") << QStringList();
        QTest::newRow("bare LF") << QStringLiteral("a@example.no\nb@example.no") << QStringList();
        QTest::newRow("navn og klammer") << QStringLiteral("Drift <drift@example.no>") << QStringList();
        QTest::newRow("uten domene") << QStringLiteral("drift") << QStringList();
        QTest::newRow("mellomrom") << QStringLiteral("dr ift@example.no") << QStringList();
    }
    void mottakere()
    {
        QFETCH(QString, felt);
        QFETCH(QStringList, adresser);
        QString feil;
        QCOMPARE(DelMottakere(felt, feil), adresser);
        QCOMPARE(feil.isEmpty(), !adresser.isEmpty());
    }

    void serveradresse_data()
    {
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("url");
        QTest::newRow("vert") << QStringLiteral("smtp.example.no") << QStringLiteral("smtp://smtp.example.no:25");
        QTest::newRow("port") << QStringLiteral(" 10.0.0.5:2525 ") << QStringLiteral("smtp://10.0.0.5:2525");
        QTest::newRow("ipv6") << QStringLiteral("[::1]:26") << QStringLiteral("smtp://[::1]:26");
        QTest::newRow("sti") << QStringLiteral("smtp.example.no/x") << QString();
        QTest::newRow("skjema") << QStringLiteral("smtps://smtp.example.no") << QString();
        QTest::newRow("port utenfor") << QStringLiteral("smtp.example.no:70000") << QString();
    }
    void serveradresse()
    {
        QFETCH(QString, felt);
        QFETCH(QString, url);
        QCOMPARE(EpostVarsling::serverAdresse(felt), url);
    }

    void avsender()
    {
        QVERIFY(VarslingsAvsender().startsWith(QStringLiteral("noreply@")));
        QVERIFY(ErEpostadresse(VarslingsAvsender()));
        SettKommandolinje({QStringLiteral("KVCHECK_AVSENDER=kvcheck@firma.example")});
        QCOMPARE(VarslingsAvsender(), QStringLiteral("kvcheck@firma.example"));
    }

    // "Test" sends one whole message through the server of the window to its recipients.
    void testknappen()
    {
        SettKommandolinje({QStringLiteral("KVCHECK_AVSENDER=kvcheck@firma.example")});
        Smtptjener tjener;
        TValgForm valg;
        valg.ServerEdit()->setText(tjener.adresse());
        valg.epostEdit()->setText(QStringLiteral("drift@example.no,sjef@example.no"));
        valg.Test()->click();
        QCOMPARE(m_miljoe->grensesnitt.meldinger, QStringList());
        const QList<Smtptjener::Post> post = tjener.post();
        QCOMPARE(post.size(), 1);
        QCOMPARE(post[0].fra, QByteArray("<kvcheck@firma.example>"));
        QCOMPARE(post[0].til, (QList<QByteArray>{"<drift@example.no>", "<sjef@example.no>"}));
        QByteArray m = post[0].melding;
        const qsizetype id = m.indexOf("Message-ID: <");
        QVERIFY(id > 0);
        m.replace(id, m.indexOf("\r\n", id) - id, "Message-ID: <ID>");
        QCOMPARE(m, QByteArray("Date: 12 May 2026 10:00:00 +0000\r\n"
                               "From: <kvcheck@firma.example>\r\n"
                               "To: drift@example.no, sjef@example.no\r\n"
                               "Subject: TEST\r\n"
                               "Message-ID: <ID>\r\n"
                               "MIME-Version: 1.0\r\n"
                               "Content-Type: text/plain; charset=UTF-8\r\n"
                               "Content-Transfer-Encoding: 8bit\r\n"
                               "\r\n"
                               "Testmelding\r\n"));
    }

    void emneOgTekstUtenforAscii()
    {
        const QByteArray m =
            LagVarslingsepost(QStringLiteral("a@example.no"), {QStringLiteral("b@example.no")},
                              QStringLiteral("Feil på Ås"), QStringLiteral("Første linje\n.andre"), m_klokke.naa());
        QVERIFY(m.contains("\r\nSubject: =?UTF-8?B?" + QStringLiteral("Feil på Ås").toUtf8().toBase64() + "?=\r\n"));
        QVERIFY(m.endsWith("\r\n\r\n" + QStringLiteral("Første linje").toUtf8() + "\r\n.andre\r\n"));
    }

    // Nothing is sent to a refused field; a refused recipient or a server that is not there is told.
    void feil_data()
    {
        QTest::addColumn<QString>("mottaker");
        QTest::addColumn<bool>("nede");
        QTest::newRow("avvist mottaker") << QStringLiteral("ukjent@example.no") << false;
        QTest::newRow("nede") << QStringLiteral("drift@example.no") << true;
        QTest::newRow("linjeskift") << QStringLiteral("drift@example.no\r\nDATA") << false;
    }
    void feil()
    {
        QFETCH(QString, mottaker);
        QFETCH(bool, nede);
        auto tjener = std::make_unique<Smtptjener>(QList<QByteArray>{"<ukjent@example.no>"});
        const QString adresse = tjener->adresse();
        if (nede)
            tjener.reset();
        const EpostVarsling::Resultat r = SendVarsling(adresse, QStringLiteral("TEST"), mottaker, QStringLiteral("x"));
        QVERIFY(!r.ok);
        QVERIFY(!r.feil.isEmpty());
        if (tjener)
            QVERIFY(tjener->post().isEmpty());
    }
};

QTEST_MAIN(TestVarslingsepost)
#include "tst_Varslingsepost.moc"
