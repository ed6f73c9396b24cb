/*
 * Starts the school from the command line and keeps it running in Qt's event loop. Serve checks
 * the options, creates the school, prints its address and demo accounts, and writes the client's
 * settings file as the sign that all is ready. A failure on the way is thrown as an exception,
 * which main prints before it returns 1.
 */
#include "standin/school/School.h"
#include "standin/school/store/Seed.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <iostream>
#include <stdexcept>

using namespace Standin;

namespace {

void WriteSettings(const School& school, const QString& path)
{
    // QSaveFile puts the file in place only on commit, so a reader does not meet a half-written
    // one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray::fromStdString(school.ClientSettings().dump(2) + '\n')) < 0 || !file.commit())
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());
}

void PrintAccounts(const Json& seed)
{
    std::cout << "Demo accounts:\n";
    for (const Json& account : MemberOf(seed, "accounts")) {
        const auto column = [&](const char* name, int width) {
            return TextOf(MemberOf(account, name)).leftJustified(width).toStdString();
        };
        std::cout << "  " << column("email", 21) << ' ' << column("password", 15) << ' ' << column("note", 0) << '\n';
    }
    // The event loop comes next and may run for long; without a flush, output to a pipe could stay
    // in the buffer.
    std::cout << std::flush;
}

int Serve(const QCommandLineParser& options)
{
    bool isPort = false;
    // Text that is no number, or one above 65535 such as 70000, leaves isPort false.
    const quint16 port = options.value("port").toUShort(&isPort);
    const QString dataDir = options.value("data");
    if (!isPort || dataDir.isEmpty())
        throw std::runtime_error("Usage: standin-school --data DIR [--port N]");

    // Declared before the school, so that it is destroyed after it.
    SystemClock clock;
    const School school(dataDir, clock, port);
    // The address comes from the school, because port 0 in the options does not tell which port
    // was picked.
    std::cout << "The stand-in school is at " << school.Url().toStdString() << '\n';
    PrintAccounts(ReadSeed(dataDir));
    // Last, so that whoever waits for this file finds the school ready.
    WriteSettings(school, QDir(dataDir).filePath("settings.json"));
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Plays a school's servers, on this computer only.");
    options.addHelpOption();
    options.addOptions({
        {"data", "The folder for the school's state and for the client's settings.json.", "dir"},
        {"port", "The https port; 0 picks a free one.", "number", "0"},
    });
    options.process(application);

    try {
        return Serve(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
