/*
 * Runs a minimal mail server on a loopback port that the kernel picks, so a test can send real
 * SMTP and then look at what arrived. The constructor opens the listening socket and starts a
 * thread that accepts clients in turn and holds one conversation with each until QUIT or
 * disconnect. Finished mails go into a list shared with the test's thread under a mutex.
 * Destruction closes the listener and waits for the thread.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// A small SMTP server on 127.0.0.1 for the mail tests: it answers one client at a time on its own
// thread (the mail is sent by a blocking call on the test's thread), offers no STARTTLS, and keeps
// each mail's envelope and message. A recipient listed in avvis is refused with 550, a sender listed
// there with 553.
class Smtptjener {
public:
    struct Post {
        QByteArray fra;
        QList<QByteArray> til;
        QByteArray melding;
    };

    explicit Smtptjener(QList<QByteArray> avvis = {}) : m_avvis(std::move(avvis))
    {
        m_lytter = ::socket(AF_INET, SOCK_STREAM, 0);
        const int ja = 1;
        ::setsockopt(m_lytter, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        sockaddr_in adr{};
        adr.sin_family = AF_INET;
        adr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the kernel for a free port; getsockname below then reads back which one it
        // gave.
        adr.sin_port = 0;
        ::bind(m_lytter, reinterpret_cast<sockaddr*>(&adr), sizeof adr);
        socklen_t lengde = sizeof adr;
        ::getsockname(m_lytter, reinterpret_cast<sockaddr*>(&adr), &lengde);
        m_port = ntohs(adr.sin_port);
        ::listen(m_lytter, 4);
        // Started last, since the thread uses the listening socket and the members at once.
        m_traad = std::thread([this] { kjoer(); });
    }
    ~Smtptjener()
    {
        // Set before the shutdown, which wakes a blocked accept. The join also waits for a
        // conversation in progress, so the client must have disconnected by then.
        m_slutt = true;
        ::shutdown(m_lytter, SHUT_RDWR);
        ::close(m_lytter);
        m_traad.join();
    }
    Smtptjener(const Smtptjener&) = delete;
    Smtptjener& operator=(const Smtptjener&) = delete;

    int port() const { return m_port; }
    QString adresse() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QList<Post> post() const
    {
        // The server thread may be appending meanwhile; the caller gets its own copy of the list.
        std::lock_guard<std::mutex> l(m_mutex);
        return m_post;
    }

private:
    void kjoer()
    {
        while (!m_slutt) {
            const int s = ::accept(m_lytter, nullptr, nullptr);
            if (s < 0)
                return;
            samtale(s);
            ::close(s);
        }
    }

    static void send(int s, const QByteArray& b) { (void)!::write(s, b.constData(), static_cast<size_t>(b.size())); }

    static bool lesLinje(int s, QByteArray& buffer, QByteArray& linje)
    {
        for (;;) {
            // One read may hold several lines or part of one, so whatever follows the first CRLF
            // stays in buffer for the next call.
            const qsizetype i = buffer.indexOf("\r\n");
            if (i >= 0) {
                linje = buffer.left(i);
                buffer.remove(0, i + 2);
                return true;
            }
            char b[4096];
            const ssize_t n = ::read(s, b, sizeof b);
            if (n <= 0)
                return false;
            buffer.append(b, n);
        }
    }

    void samtale(int s)
    {
        send(s, "220 localhost ESMTP test\r\n");
        QByteArray buffer;
        QByteArray linje;
        Post post;
        while (lesLinje(s, buffer, linje)) {
            const QByteArray kommando = linje.left(4).toUpper();
            if (kommando == "EHLO" || kommando == "HELO") {
                send(s, "250-localhost\r\n250 8BITMIME\r\n");
            } else if (kommando == "MAIL") {
                post = Post();
                // Skips the 10 characters of "MAIL FROM:", so "MAIL FROM:<a@b>" gives "<a@b>".
                // Entries in avvis must match this text exactly, angle brackets included.
                post.fra = linje.mid(10);
                send(s, m_avvis.contains(post.fra) ? "553 Sender not allowed\r\n" : "250 OK\r\n");
            } else if (kommando == "RCPT") {
                const QByteArray til = linje.mid(8);
                if (m_avvis.contains(til)) {
                    send(s, "550 No such user\r\n");
                } else {
                    post.til << til;
                    send(s, "250 OK\r\n");
                }
            } else if (kommando == "DATA") {
                send(s, "354 End data with <CR><LF>.<CR><LF>\r\n");
                QByteArray melding;
                // A lone "." ends the message; a line sent as "..x" is stored as ".x", undoing
                // SMTP's dot stuffing.
                while (lesLinje(s, buffer, linje) && linje != ".")
                    melding += (linje.startsWith("..") ? linje.mid(1) : linje) + "\r\n";
                post.melding = melding;
                {
                    // Stored before the 250 reply, so a client that has seen the acceptance finds
                    // the mail in post().
                    std::lock_guard<std::mutex> l(m_mutex);
                    m_post << post;
                }
                send(s, "250 OK queued\r\n");
            } else if (kommando == "QUIT") {
                send(s, "221 Bye\r\n");
                return;
            } else {
                send(s, "250 OK\r\n");
            }
        }
    }

    QList<QByteArray> m_avvis;
    int m_lytter = -1;
    int m_port = 0;
    std::atomic<bool> m_slutt{false};
    std::thread m_traad;
    mutable std::mutex m_mutex;
    QList<Post> m_post;
};
