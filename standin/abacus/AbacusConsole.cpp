/*
 * Turns a typed line into calls on the simulated devices. Run splits it into words and picks the
 * devices, one for an @ prefix and otherwise all; Apply matches the words against the commands.
 * Whether Apply accepts depends on the words alone, so the devices agree, and a refused line
 * changes none of them.
 */
#include "standin/abacus/AbacusConsole.h"

#include <QMap>

#include <algorithm>

namespace Standin {

namespace {

const QMap<QString, Manner> Manners{
    {"idle", Manner::Idle}, {"right", Manner::Right}, {"wrong", Manner::Wrong}, {"slow", Manner::Slow}};

const QMap<QString, AbacusFault> Faults{
    {"silent", AbacusFault::Silent},
    {"bad-checksum", AbacusFault::BadChecksum},
    {"old-firmware", AbacusFault::OldFirmware},
    {"taken", AbacusFault::Taken},
    {"busy", AbacusFault::Busy},
    {"rejects-task", AbacusFault::RejectsTask},
    {"garbled-name", AbacusFault::GarbledName},
};

// The whole word must be a number: "12x" gives nothing, "+3" gives 3.
std::optional<int> ParseNumber(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

QString AbacusConsole::Help()
{
    // QMap keeps its keys sorted, so the manners appear as idle, right, slow, wrong.
    return QString("  25, +3, -2         set or move the beads\n"
                   "  press              press the button\n"
                   "  pupil MANNER       %1\n"
                   "  fault NAME [off]   %2\n"
                   "  battery PERCENT\n"
                   "  off, on, drop      switch off, switch on, cut the connections\n"
                   "  setup              wait to be told a WiFi network\n"
                   "  @2 COMMAND         only on the second device\n")
        .arg(Manners.keys().join(", "), Faults.keys().join(", "));
}

std::optional<Manner> AbacusConsole::ParseManner(const QString& name)
{
    return Manners.contains(name) ? std::optional(Manners[name]) : std::nullopt;
}

bool AbacusConsole::Run(const QString& line) const
{
    const QStringList words = line.simplified().split(' ');
    if (!words.first().startsWith('@'))
        return std::ranges::all_of(_devices, [&](const auto& abacus) { return Apply(*abacus, words); });

    // "@2" leaves "2" and picks index 1. A word that is no number gives 0, which the range check
    // refuses.
    const int number = words.first().mid(1).toInt();
    return number >= 1 && number <= std::ssize(_devices) && Apply(*_devices[number - 1], words.mid(1));
}

bool AbacusConsole::Apply(Abacus& abacus, const QStringList& words) const
{
    const QString verb = words.value(0);
    const QString argument = words.value(1);

    // A leading digit sets the beads and a sign moves them: at 25, "+3" gives 28 and "-2" gives
    // 23. The upper bound keeps the sum within int, and SetBeads clamps it, so "-30" at 25 gives
    // 0.
    if (const auto number = ParseNumber(verb); number && *number <= Abacus::MaxNumber)
        abacus.SetBeads(verb[0].isDigit() ? *number : abacus.Beads() + *number);
    else if (verb == "press")
        abacus.PressButton();
    else if (verb == "pupil" && Manners.contains(argument))
        abacus.pupil.manner = Manners[argument];
    else if (verb == "fault" && Faults.contains(argument))
        abacus.SetFault(Faults[argument], words.value(2) != "off");
    else if (const auto percent = ParseNumber(argument); verb == "battery" && percent)
        abacus.SetBattery(*percent);
    else if (verb == "off")
        abacus.PowerOff();
    else if (verb == "on")
        abacus.PowerOn();
    else if (verb == "drop")
        abacus.DropConnections();
    else if (verb == "setup")
        abacus.StartSetup(_setupAddress);
    else
        return false;
    return true;
}

} // namespace Standin
