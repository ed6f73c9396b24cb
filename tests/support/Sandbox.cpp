#include "tests/support/Sandbox.h"

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr const char* HomeVariable = "VANDELIX_TEST_HOME";

QString home;

void EnterOwnNetwork()
{
    if (unshare(CLONE_NEWNET) != 0)
        return;
    ifreq loopback{};
    qstrncpy(loopback.ifr_name, "lo", IFNAMSIZ);
    loopback.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    ioctl(control, SIOCSIFFLAGS, &loopback);
    close(control);
}

} // namespace

Sandbox::Sandbox()
{
    home = qEnvironmentVariable(HomeVariable);
    if (!home.isEmpty())
        return;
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

QProcessEnvironment Sandbox::SharedEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(HomeVariable, home);
    return environment;
}
