#pragma once

#include "standin/school/wire/Reply.h"
#include "standin/school/wire/Request.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace Standin {

/// The switches that make the school misbehave. Each applies to the next `times` requests whose path contains `path`
/// (the empty text matches all). Where several match, the one set last wins.
class Faults
{
public:
    static constexpr int Always = -1;
    using Rewriter = std::function<void(const Request&, Reply&)>;

    struct Fault
    {
        enum class Kind { Silent, Slow, Down, ReplyLost, OutdatedToken, Canned };

        Kind kind;
        QString path;
        int times;
        std::chrono::milliseconds delay{};
        Reply reply;
    };

    /// Takes the request, does nothing and never answers.
    void Silent(const QString& path = {}, int times = Always);
    /// Acts at once and answers after `delay` on the school's clock.
    void Slow(const QString& path, std::chrono::milliseconds delay, int times = Always);
    /// Closes the connection without acting. `School::Stop` takes the whole server down.
    void Down(const QString& path = {}, int times = Always);
    /// Acts, then closes the connection without answering.
    void ReplyLost(const QString& path, int times = 1);
    /// Refuses the token, good or not. `School::ExpireTokens` outdates the tokens themselves.
    void OutdatedToken(const QString& path, int times = 1);
    /// Answers 400 with the school's error body, without acting.
    void ErrorBody(const QString& path, const QString& error, int times = Always);
    /// Gives this answer without acting, also on a path that the school does not know.
    void Canned(const QString& path, Reply reply, int times = Always);

    /// Lets `rewriter` change each matching reply before it is sent.
    void Rewrite(const QString& path, Rewriter rewriter);

    /// Ends all faults. Requests that are being held stay so.
    void Clear();

    /// The fault that `request` meets, counted as used.
    std::optional<Fault> Take(const Request& request);
    void ApplyRewriters(const Request& request, Reply& reply) const;

private:
    std::vector<Fault> _faults;
    std::vector<std::pair<QString, Rewriter>> _rewriters;
};

} // namespace Standin
