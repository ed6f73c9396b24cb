#include "standin/abacus/AbacusConsole.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <iostream>
#include <unistd.h>

using namespace Standin;

namespace {

[[noreturn]] void Fail(const QString& message)
{
    std::cerr << "standin-abacus: " << message.toStdString() << '\n';
    std::exit(EXIT_FAILURE);
}

void Parse(QCommandLineParser& options)
{
    options.setApplicationDescription("A simulated electronic abacus. Type commands while it runs:\n" +
                                      AbacusConsole::Help());
    options.addHelpOption();
    options.addOptions({
        {"address", "The loopback address to listen on.", "address", "127.77.0.3"},
        {"mac", "The device's MAC.", "mac", "02-AB-AC-05-00-01"},
        {"count", "How many devices to run, on consecutive addresses and MACs.", "number", "1"},
        {"pupil", "Who sits at the devices; several manners, with commas, are dealt in turn.", "manner", "idle"},
        {"think", "How long a pupil takes to answer.", "milliseconds", "400"},
        {"setup", "Start as a new device that waits to be told a WiFi network."},
        {"setup-address", "Where a new device listens.", "address", "127.77.1.1"},
        {"quiet", "Do not tell what happens on the devices."},
    });
    options.process(*QCoreApplication::instance());
}

QHostAddress LoopbackAddress(const QString& text, int offset = 0)
{
    const QHostAddress address(QHostAddress(text).toIPv4Address() + offset);
    if (!address.isLoopback())
        Fail(text + " is not a loopback address");
    return address;
}

QString Mac(const QString& text, int offset)
{
    if (!QRegularExpression("^([[:xdigit:]]{2}[-:]){5}[[:xdigit:]]{2}$").match(text).hasMatch())
        Fail(text + " is not a MAC such as 02-AB-AC-05-00-01");
    const quint64 number = QByteArray::fromHex(text.toLatin1()).toHex().toULongLong(nullptr, 16) + offset;
    return QByteArray::fromHex(QByteArray::number(number, 16).rightJustified(12, '0')).toHex('-').toUpper();
}

std::unique_ptr<Abacus> MakeDevice(const QCommandLineParser& options, int index, Clock& clock)
{
    const QStringList manners = options.value("pupil").split(',');
    const auto manner = AbacusConsole::ParseManner(manners[index % manners.size()]);
    if (!manner)
        Fail("a pupil is idle, right, wrong or slow");

    auto abacus = std::make_unique<Abacus>(LoopbackAddress(options.value("address"), index),
                                           Mac(options.value("mac"), index), clock);
    abacus->pupil.manner = *manner;
    abacus->pupil.thinkingTime = std::chrono::milliseconds(options.value("think").toUInt());
    abacus->pupil.pressesButton = true;

    const auto tell = [mac = abacus->Mac().toStdString()](const QString& event) {
        std::cout << "Abacus " << mac << ' ' << event.toStdString() << std::endl;
    };
    if (!options.isSet("quiet"))
        QObject::connect(abacus.get(), &Abacus::Noticed, tell);

    if (options.isSet("setup"))
        abacus->StartSetup(LoopbackAddress(options.value("setup-address")));
    if (!abacus->IsListening())
        Fail(abacus->Mac() + " cannot listen: " + abacus->ListenError());
    if (!abacus->IsInSetup())
        tell("is on at " + abacus->Address().toString());
    return abacus;
}

/// Runs the whole lines typed so far. False at the end of the input, which the devices outlive.
bool ReadCommands(const AbacusConsole& console, QByteArray& typed)
{
    char chunk[256];
    const auto size = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (size <= 0)
        return false;

    QByteArrayList lines = typed.append(chunk, size).split('\n');
    typed = lines.takeLast();
    for (const QByteArray& line : lines) {
        if (!line.trimmed().isEmpty() && !console.Run(QString::fromUtf8(line)))
            std::cout << AbacusConsole::Help().toStdString() << std::flush;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser options;
    Parse(options);
    const int count = options.value("count").toInt();
    if (count < 1)
        Fail("--count takes a number from 1 up");

    SystemClock clock;
    AbacusConsole::Devices devices;
    for (int index = 0; index < count; ++index)
        devices.push_back(MakeDevice(options, index, clock));

    const AbacusConsole console(devices, LoopbackAddress(options.value("setup-address")));
    QByteArray typed;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] { input.setEnabled(ReadCommands(console, typed)); });
    return QCoreApplication::exec();
}
