#include "platform/instance_channel.h"

#include "core/activation_request.h"
#include "platform/start_inputs.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace festorin::platform {
namespace {

constexpr int kTimeoutMs = 2000;

QString desktopName() {
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (!wayland.isEmpty())
    return wayland;
  QString display = qEnvironmentVariable("DISPLAY");
  const qsizetype colon = display.lastIndexOf(':');
  const qsizetype dot = display.indexOf('.', colon + 1);
  if (colon >= 0 && dot > colon)
    display.truncate(dot);
  return display;
}

// Encoded so that no two users or desktops share a name, and "-" only separates.
QString namePart(const QString& text) {
  return QString::fromLatin1(QUrl::toPercentEncoding(text, ":", "-"));
}

// Held while one start looks for another and, finding none, takes the socket. flock is fine
// here: the runtime folder is local, and the kernel drops the lock of a process that dies.
class LockFile {
public:
  explicit LockFile(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    // A holder that hangs must not hang every later start: after a while go on without it.
    for (int attempt = 0; fd_ >= 0 && attempt < 500; ++attempt) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR))
        return;
      ::usleep(10'000);
    }
  }
  ~LockFile() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

private:
  int fd_;
};

} // namespace

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent) {}

QString InstanceChannel::socketPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty())
    folder = QDir::tempPath();
  return QDir(folder).filePath("FestorinProgramm-" +
                               namePart(QString::fromStdString(logonUserName())) + "-" +
                               namePart(desktopName()));
}

QByteArray InstanceChannel::startActivationToken() {
  const QByteArray wayland = qgetenv("XDG_ACTIVATION_TOKEN");
  return wayland.isEmpty() ? qgetenv("DESKTOP_STARTUP_ID") : wayland;
}

bool InstanceChannel::findRunningInstance(const QByteArray& activationToken) {
  const QString path = socketPath();
  const LockFile lock(path + ".lock");
  QLocalSocket socket;
  socket.connectToServer(path);
  if (socket.waitForConnected(kTimeoutMs)) {
    const std::string request = activationRequest(activationToken.toStdString());
    socket.write(request.data(), qint64(request.size()));
    socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    return true;
  }
  listen(path);
  return false;
}

void InstanceChannel::listen(const QString& path) {
  // Nobody answered: what is there is a socket left by an instance that died.
  QLocalServer::removeServer(path);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Without the socket this instance still runs; later starts just do not find it.
  if (!server_->listen(path))
    return;
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = server_->nextPendingConnection())
      readRequest(peer);
  });
}

// A request is read whole: it ends when the later start closes the connection, as every
// version of the program does once it has written it.
void InstanceChannel::readRequest(QLocalSocket* peer) {
  struct Request {
    QByteArray text;
    bool tooLong = false;
    bool finished = false;
  };
  const auto request = std::make_shared<Request>();
  const auto take = [peer, request] {
    request->text.append(peer->readAll());
    if (!request->tooLong && std::size_t(request->text.size()) > kActivationRequestLimit) {
      request->tooLong = true;
      peer->abort();
    }
  };
  const auto finish = [this, peer, request, take] {
    if (request->finished)
      return;
    request->finished = true;
    take();
    peer->deleteLater();
    if (request->tooLong)
      return;
    const std::optional<std::string> token = activationToken(
        std::string_view(request->text.constData(), std::size_t(request->text.size())));
    if (token)
      emit activationRequested(QString::fromStdString(*token));
  };
  connect(peer, &QLocalSocket::readyRead, peer, take);
  connect(peer, &QLocalSocket::disconnected, this, finish, Qt::SingleShotConnection);
  take();
  if (peer->state() != QLocalSocket::ConnectedState)
    finish();
}

} // namespace festorin::platform
