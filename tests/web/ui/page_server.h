#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <utility>

namespace kestro::testing {

// A small HTTP server on 127.0.0.1 for the web window's tests. Each request's path and query go
// to the handler, which gives the answer; an answer may be held back until Release(), so a test
// can keep a page loading for as long as it needs.
class PageServer : public QObject {
 public:
  struct Answer {
    int status = 200;
    QByteArray body;
    QByteArray location;  // for a redirect
    bool held = false;
  };
  using Handler = std::function<Answer(const QString& pathAndQuery)>;

  explicit PageServer(Handler handler) : handler_(std::move(handler)) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }

  // "http://127.0.0.1:PORT"
  [[nodiscard]] QString Address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
  }
  // Every request's path and query, in order (the browser's own requests for icons aside).
  [[nodiscard]] const QStringList& Requests() const { return requests_; }

  // Sends the answers held back, and answers every later request at once.
  void Release() {
    released_ = true;
    for (auto& [socket, answer] : held_) {
      if (socket) Send(socket, answer);
    }
    held_.clear();
  }

 private:
  void Read(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    const QString target = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : "/";
    if (target == QStringLiteral("/favicon.ico")) {
      Send(socket, {404, "no icon", {}, false});
      return;
    }
    requests_ << target;
    const Answer answer = handler_(target);
    if (answer.held && !released_) {
      held_.emplace_back(socket, answer);
    } else {
      Send(socket, answer);
    }
  }

  static void Send(QTcpSocket* socket, const Answer& answer) {
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) +
                       (answer.status == 200 ? " OK" : " Other") + "\r\n";
    reply += "Content-Type: text/html; charset=utf-8\r\n";
    if (!answer.location.isEmpty()) reply += "Location: " + answer.location + "\r\n";
    reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    reply += "Cache-Control: no-store\r\nConnection: close\r\n\r\n" + answer.body;
    socket->write(reply);
    socket->disconnectFromHost();
  }

  Handler handler_;
  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> buffers_;
  QStringList requests_;
  std::vector<std::pair<QPointer<QTcpSocket>, Answer>> held_;
  bool released_ = false;
};

}  // namespace kestro::testing
