/*
 * Keeps a list of planned faults and a list of reply rewriters, both matched by a piece of the
 * request's path. The setters only append; Take picks the fault for a request and counts it, and
 * carrying it out is left to the caller. Rewriters have no count and stay until Clear.
 */
#include "standin/school/wire/Faults.h"

#include <algorithm>

namespace Standin {

using Kind = Faults::Fault::Kind;

void Faults::Silent(const QString& path, int times)
{
    _faults.push_back({Kind::Silent, path, times});
}

void Faults::Slow(const QString& path, std::chrono::milliseconds delay, int times)
{
    _faults.push_back({Kind::Slow, path, times, delay});
}

void Faults::Down(const QString& path, int times)
{
    _faults.push_back({Kind::Down, path, times});
}

void Faults::ReplyLost(const QString& path, int times)
{
    _faults.push_back({Kind::ReplyLost, path, times});
}

void Faults::OutdatedToken(const QString& path, int times)
{
    _faults.push_back({Kind::OutdatedToken, path, times});
}

void Faults::ErrorBody(const QString& path, const QString& error, int times)
{
    Canned(path, Reply::Error(400, error), times);
}

void Faults::Canned(const QString& path, Reply reply, int times)
{
    _faults.push_back({Kind::Canned, path, times, {}, std::move(reply)});
}

void Faults::Rewrite(const QString& path, Rewriter rewriter)
{
    _rewriters.emplace_back(path, std::move(rewriter));
}

void Faults::Clear()
{
    _faults.clear();
    _rewriters.clear();
}

std::optional<Faults::Fault> Faults::Take(const Request& request)
{
    // Searched from the back, so the newest match wins. Used-up faults stay in the list with
    // `times` at 0 and are skipped, which lets an older one show again: after Silent for always
    // and then ReplyLost for 2, two requests lose their reply and the third meets silence.
    const auto met = std::find_if(_faults.rbegin(), _faults.rend(), [&](const Fault& fault) {
        return fault.times != 0 && request.path.contains(fault.path);
    });
    if (met == _faults.rend())
        return std::nullopt;
    // Always is -1 and is left alone, so it never runs down.
    if (met->times != Always)
        --met->times;
    return *met;
}

void Faults::ApplyRewriters(const Request& request, Reply& reply) const
{
    // A copy, since a rewriter may set or clear faults.
    for (const auto& [path, rewriter] : std::vector(_rewriters)) {
        // Rewriters run in the order they were set, and each sees the changes of those before it.
        if (request.path.contains(path))
            rewriter(request, reply);
    }
}

} // namespace Standin
