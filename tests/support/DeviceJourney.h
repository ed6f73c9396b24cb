#pragma once

#include "standin/abacus/Abacus.h"
#include "tests/support/StudentJourney.h"

/// A journey with simulated electronic abacuses on the network.
class DeviceJourney : public StudentJourney
{
public:
    /// Switches on one more device, by default at the next of 127.77.0.3 upwards. Each gets the next MAC.
    Standin::Abacus& AddAbacus(std::optional<int> host = {});
    /// Saves the device as the student's own, as the picker would, and waits until it is ready for a game.
    void UseAbacus(Standin::Abacus& abacus);
    /// Connected and assigned, with its clock set and its beads known.
    static bool IsReady(const Standin::Abacus& abacus);

protected:
    /// The application says goodbye to devices that are still there.
    ~DeviceJourney() override { Quit(); }

    std::vector<std::unique_ptr<Standin::Abacus>> abacuses;
};
