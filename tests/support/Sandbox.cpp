/*
 * Gives a test process a home, a network and, if asked, a failing disk of its own. The first
 * process makes a temporary home, points the XDG folders at it and tries to leave the host's
 * network; one started with SharedEnvironment reuses that home, and may mount a full or read-only
 * disk over the data and cache folders. The constructor sets the home that Path and
 * SharedEnvironment read, so a Sandbox has to exist before either is used.
 */
#include "tests/support/Sandbox.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* HomeVariable = "VANDELIX_TEST_HOME";
constexpr const char* DiskVariable = "VANDELIX_TEST_DISK";
constexpr std::array FailingFolders{"XDG_DATA_HOME", "XDG_CACHE_HOME"};

QString home;

void EnterOwnNetwork()
{
    if (unshare(CLONE_NEWNET) != 0)
        return;
    // A new network namespace starts with its loopback interface down, so local servers are out of
    // reach until this brings it up.
    ifreq loopback{};
    qstrncpy(loopback.ifr_name, "lo", IFNAMSIZ);
    loopback.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    ioctl(control, SIOCSIFFLAGS, &loopback);
    close(control);
}

bool WriteText(const char* path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

/// Mounts that only this process sees. Without the right to mount, a user namespace gives it, where there is one;
/// that needs a single thread, so this runs before anything starts others.
std::optional<QString> EnterOwnMounts()
{
    // Read before unshare: in a new user namespace both ids show as the overflow id until the maps
    // are written.
    const QByteArray uid = QByteArray::number(geteuid());
    const QByteArray gid = QByteArray::number(getegid());
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QString("the kernel refuses a mount namespace: ") + std::strerror(errno);
        // An unprivileged process may write its group map only once setgroups is denied. The maps
        // then make id 0 inside stand for, say, 1000 outside, through the line "0 1000 1".
        WriteText("/proc/self/setgroups", "deny");
        if (!WriteText("/proc/self/uid_map", "0 " + uid + " 1") || !WriteText("/proc/self/gid_map", "0 " + gid + " 1"))
            return QString("the user namespace takes no id map");
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QString("mounts cannot be made private: ") + std::strerror(errno);
    return std::nullopt;
}

bool isDiskFull = false;

void FillUp(QFile& filler)
{
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
}

/// Puts a copy of the folder on a small disk of its own, and fills that disk up.
bool PutOnFullDisk(const QString& folder)
{
    // The order matters: the data is copied while there is room, then the filler takes the rest,
    // and the bind mount comes last. It hides the original folder, which keeps its contents for
    // processes outside this mount namespace.
    const QString copy = folder + "-full";
    QDir().mkpath(copy);
    QDir().mkpath(folder);
    if (mount("tmpfs", copy.toLocal8Bit(), "tmpfs", 0, "size=32m") != 0)
        return false;
    const QString command = QString("cp -a '%1/.' '%2/'").arg(folder, copy);
    if (std::system(command.toLocal8Bit()) != 0)
        return false;
    QFile filler(copy + "/.filler");
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    FillUp(filler);
    isDiskFull = true;
    return mount(copy.toLocal8Bit(), folder.toLocal8Bit(), nullptr, MS_BIND, nullptr) == 0;
}

bool MakeReadOnly(const QString& folder)
{
    QDir().mkpath(folder);
    const QByteArray path = folder.toLocal8Bit();
    // A first bind ignores the read-only flag, so the folder is made a mount of its own and then
    // remounted read-only.
    return mount(path, path, nullptr, MS_BIND | MS_REC, nullptr) == 0 &&
           mount(nullptr, path, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY | MS_REC, nullptr) == 0;
}

void FailDisk(const QByteArray& how)
{
    if (const auto refused = EnterOwnMounts())
        qFatal("No failing disk: %s", qPrintable(*refused));
    for (const char* folder : FailingFolders) {
        const QString path = Sandbox::Path(folder);
        if (!(how == "full" ? PutOnFullDisk(path) : MakeReadOnly(path)))
            qFatal("Cannot make %s %s: %s", qPrintable(path), how.constData(), std::strerror(errno));
    }
}

} // namespace

Sandbox::Sandbox()
{
    home = qEnvironmentVariable(HomeVariable);
    if (!home.isEmpty()) {
        if (qEnvironmentVariableIsSet(DiskVariable))
            FailDisk(qgetenv(DiskVariable));
        return;
    }
    home = _home.emplace().path();
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(folder, Path(folder).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.toLocal8Bit());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    EnterOwnNetwork();
}

QString Sandbox::Path(const QString& relative)
{
    return home + '/' + relative;
}

QProcessEnvironment Sandbox::SharedEnvironment(std::optional<Disk> disk)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(HomeVariable, home);
    environment.remove(DiskVariable);
    if (disk)
        environment.insert(DiskVariable, *disk == Disk::Full ? "full" : "read-only");
    return environment;
}

void Sandbox::KeepDiskFull()
{
    if (!isDiskFull)
        return;
    // Files deleted or shortened since may have freed space, so each filler grows until a write
    // falls short again.
    for (const char* folder : FailingFolders) {
        QFile filler(Path(folder) + "/.filler");
        if (filler.open(QIODevice::Append | QIODevice::Unbuffered))
            FillUp(filler);
    }
}

std::optional<QString> Sandbox::WhyNoFailingDisk()
{
    // Tried in a child, as a process with threads cannot enter a user namespace, and the mounts are not for this one.
    int pipe[2];
    if (::pipe(pipe) != 0)
        return QString("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray reason = EnterOwnMounts().value_or(QString()).toLocal8Bit();
        [[maybe_unused]] const auto written = write(pipe[1], reason.constData(), reason.size());
        _exit(0);
    }
    // The parent's copy of the writing end has to go, or read would never see the end of the pipe.
    // The child writes nothing when the mounts worked, so a length of zero gives no reason.
    close(pipe[1]);
    QByteArray reason(512, '\0');
    const ssize_t length = read(pipe[0], reason.data(), reason.size());
    close(pipe[0]);
    waitpid(child, nullptr, 0);
    if (length > 0)
        return QString::fromLocal8Bit(reason.left(length));
    return std::nullopt;
}
