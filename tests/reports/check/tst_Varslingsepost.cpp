/*
 * Tests the mail a check program sends as a notice: splitting the recipient field, turning the
 * server field into an address, choosing the sender, building the message, and the transfer
 * itself. The first tests call the free functions directly with accepted and refused input. The
 * later ones send to a local mail server inside the test, either by pressing the button of the
 * settings window or by calling the send function, and then compare what that server received with
 * what the user and the log were told. Settings travel through the command line and the folders
 * are global, so init and cleanup set up and undo both around each test.
 */
#include <QFile>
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
    // UTC is stated so that the Date header comes out as "+0000" whatever time zone the machine is
    // in.
    FastKlokke m_klokke{QDateTime(QDate(2026, 5, 12), QTime(10, 0), Qt::UTC)};

private slots:
    void init()
    {
        m_miljoe = std::make_unique<TestMiljoe>();
        m_katalog = std::make_unique<TempKatalog>();
        // A fresh, empty folder as program directory keeps a settings file on the machine from
        // reaching the tests.
        Programkatalog = m_katalog->sti();
        SettKommandolinje({});
        Klokke::settAktiv(&m_klokke);
    }
    void cleanup()
    {
        // The active clock is a bare pointer to a member of this object, so it is taken out before
        // the test environment goes.
        Klokke::settAktiv(nullptr);
        NullstillKommandolinje();
        m_katalog.reset();
        m_miljoe.reset();
    }

    void mottakere_data()
    {
        // One bad address refuses the whole field: the expected list is then empty, even when
        // another address in the field is good.
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QStringList>("adresser");
        QTest::newRow("en") << QStringLiteral("drift@example.no") << QStringList{QStringLiteral("drift@example.no")};
        // Blanks around an address are trimmed and the empty piece after the last semicolon is
        // dropped, so this field gives exactly three addresses.
        QTest::newRow("komma og semikolon")
            << QStringLiteral(" a@example.no, b.c@post.example.no ;d+e@example.no;")
            << QStringList{QStringLiteral("a@example.no"), QStringLiteral("b.c@post.example.no"),
                           QStringLiteral("d+e@example.no")};
        // A field of nothing but separators names nobody, which counts as an error and not as an
        // empty success.
        QTest::newRow("tom") << QStringLiteral(" ; ") << QStringList();
        // A line break would end the SMTP command the address is put in and let the rest of the
        // field act as a command of its own.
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
        // The error text and the list exclude each other: a caller may test either one to learn
        // whether the field was accepted.
        QCOMPARE(feil.isEmpty(), !adresser.isEmpty());
    }

    void serveradresse_data()
    {
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("url");
        // Without a port, 25 is filled in.
        QTest::newRow("vert") << QStringLiteral("smtp.example.no") << QStringLiteral("smtp://smtp.example.no:25");
        QTest::newRow("port") << QStringLiteral(" 10.0.0.5:2525 ") << QStringLiteral("smtp://10.0.0.5:2525");
        // The brackets separate the colons of the IPv6 address from the colon before the port,
        // here 26.
        QTest::newRow("ipv6") << QStringLiteral("[::1]:26") << QStringLiteral("smtp://[::1]:26");
        // From here on the field is refused, which shows as an empty address: a path, a scheme of
        // its own, and 70000, which is above the highest port number 65535.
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
        // The sender built when nothing is configured must pass the same address check as a typed
        // one.
        QVERIFY(ErEpostadresse(VarslingsAvsender()));
        // The setting arrives after the first calls and still takes effect, so the sender may not
        // be remembered from one call to the next.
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
        // The field was typed without a blank after the comma; the message shows the addresses as
        // split and joined again with ", ".
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Testmeldingen er sendt til drift@example.no, sjef@example.no gjennom "
                                            "SMTP-serveren %1.")
                                 .arg(tjener.adresse())});
        const QList<Smtptjener::Post> post = tjener.post();
        // Two recipients share one message: one transfer with two RCPT addresses, not one transfer
        // per recipient.
        QCOMPARE(post.size(), 1);
        QCOMPARE(post[0].fra, QByteArray("<kvcheck@firma.example>"));
        QCOMPARE(post[0].til, (QList<QByteArray>{"<drift@example.no>", "<sjef@example.no>"}));
        QByteArray m = post[0].melding;
        const qsizetype id = m.indexOf("Message-ID: <");
        // Greater than 0 and not just found: the header must exist and have other headers before
        // it.
        QVERIFY(id > 0);
        // The identifier differs from run to run, so everything up to the line end is replaced by
        // a fixed text before the whole message is compared byte for byte.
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
        // Headers must be ASCII, so the subject becomes a base64 encoded word: the 10 characters
        // are 12 bytes in UTF-8 and 16 characters in base64.
        QVERIFY(m.contains("\r\nSubject: =?UTF-8?B?" + QStringLiteral("Feil på Ås").toUtf8().toBase64() + "?=\r\n"));
        // A lone "\n" in the text becomes "\r\n". The leading dot stays single here, since
        // doubling it belongs to the SMTP transfer and not to the message.
        QVERIFY(m.endsWith("\r\n\r\n" + QStringLiteral("Første linje").toUtf8() + "\r\n.andre\r\n"));
    }

    // Nothing is sent to a refused field. A transfer that fails is told in Norwegian, naming the
    // server and the step that failed; the mail library's own text goes to the system log only.
    void feil_data()
    {
        QTest::addColumn<QString>("avsender");
        QTest::addColumn<QString>("mottaker");
        QTest::addColumn<bool>("nede");
        QTest::addColumn<QString>("melding"); // %1 is the server
        QTest::addColumn<QByteArray>("logg"); // what the system log holds; empty: no entry
        const QString vanlig = QStringLiteral("kvcheck@firma.example");
        // The first recipient is acceptable, but one refusal stops the message for both.
        QTest::newRow("avvist mottaker")
            << vanlig << QStringLiteral("drift@example.no, ukjent@example.no") << false
            << QStringLiteral("Eposten ble ikke sendt: SMTP-serveren %1 avviste mottakeren ukjent@example.no.")
            << QByteArray("RCPT failed: 550 (siste svar fra serveren: 550 No such user)");
        QTest::newRow("avvist avsender") << QStringLiteral("stengt@firma.example") << QStringLiteral("drift@example.no")
                                         << false
                                         << QStringLiteral(
                                                "Eposten ble ikke sendt: SMTP-serveren %1 godtok ikke avsenderadressen "
                                                "stengt@firma.example.")
                                         << QByteArray("MAIL failed: 553");
        QTest::newRow("nede") << vanlig << QStringLiteral("drift@example.no") << true
                              << QStringLiteral("Eposten ble ikke sendt: får ikke kontakt med SMTP-serveren %1.")
                              << QByteArray("Failed to connect to 127.0.0.1 port");
        // This row has no "%1" and no log text, because the field is refused before any server is
        // contacted.
        QTest::newRow("linjeskift") << vanlig << QStringLiteral("drift@example.no\r\nDATA") << false
                                    << QStringLiteral("Epost-adressen kan ikke inneholde linjeskift. Ingen epost er "
                                                      "sendt.")
                                    << QByteArray();
    }
    void feil()
    {
        QFETCH(QString, avsender);
        QFETCH(QString, mottaker);
        QFETCH(bool, nede);
        QFETCH(QString, melding);
        QFETCH(QByteArray, logg);
        LoggKatalog = m_katalog->sti();
        SettKommandolinje({QStringLiteral("KVCHECK_AVSENDER=") + avsender});
        // The server holds one list of refused addresses and uses it for recipients and senders
        // alike, so one setup serves all the rows.
        auto tjener = std::make_unique<Smtptjener>(QList<QByteArray>{"<ukjent@example.no>", "<stengt@firma.example>"});
        // The address is read while the server still runs; the row with the server down needs a
        // port nobody listens on any more.
        const QString adresse = tjener->adresse();
        if (nede)
            tjener.reset();
        const EpostVarsling::Resultat r = SendVarsling(adresse, QStringLiteral("TEST"), mottaker, QStringLiteral("x"));
        QVERIFY(!r.ok);
        // The server is filled in just where the text has a place for it, as arg() without a
        // placeholder prints a warning.
        QCOMPARE(r.feil, melding.contains(QStringLiteral("%1")) ? melding.arg(adresse) : melding);
        if (tjener)
            QVERIFY(tjener->post().isEmpty());
        QFile fil(m_katalog->fil(QStringLiteral("KV-2026.LOG")));
        if (logg.isEmpty()) {
            // A missing file is the strict test: not even an empty log may be made for a refused
            // field.
            QVERIFY(!fil.exists());
            return;
        }
        QVERIFY(fil.open(QIODevice::ReadOnly));
        const QByteArray innhold = fil.readAll();
        // The log content is given as the failure text, so that a mismatch shows what was written
        // instead.
        QVERIFY2(innhold.contains(logg), innhold.constData());
        QVERIFY(innhold.contains("NAVN: KVCheck"));
    }

    // The test button says where the mail went, or why it did not go.
    void testknappenFeiler()
    {
        LoggKatalog = m_katalog->sti();
        auto tjener = std::make_unique<Smtptjener>();
        const QString adresse = tjener->adresse();
        // Stopping the server frees its port, so the connection attempt is refused at once and the
        // test need not wait for a timeout.
        tjener.reset();
        TValgForm valg;
        valg.ServerEdit()->setText(adresse);
        valg.epostEdit()->setText(QStringLiteral("drift@example.no"));
        valg.Test()->click();
        QCOMPARE(
            m_miljoe->grensesnitt.meldinger,
            QStringList{QStringLiteral("Eposten ble ikke sendt: får ikke kontakt med SMTP-serveren %1.").arg(adresse)});
    }
};

// The tests open a real window, so they need the QApplication this macro creates.
QTEST_MAIN(TestVarslingsepost)
#include "tst_Varslingsepost.moc"
