#include "student/diagnostics/OnlineCheck.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "net/web/WebRequest.h"

namespace {

constexpr float Patience = 5;

Task<WebReply> Probe(QString url)
{
    WebRequest request(url);
    request.timeout = Patience;
    co_return co_await request.Send();
}

} // namespace

Task<bool> OnlineCheck::Internet(QStringList urls)
{
    for (const QString& url : urls) {
        const WebReply reply = co_await Probe(url);
        if (!reply.IsNetworkError())
            co_return true;
    }
    co_return urls.isEmpty() && Platform::IsNetworkReachable();
}

Task<bool> OnlineCheck::Page(QString url, QString expected)
{
    const WebReply reply = co_await Probe(url);
    co_return !reply.Failed() && reply.Text().contains(expected);
}

Task<std::optional<double>> OnlineCheck::Speed(QString url)
{
    constexpr double shortest = 0.001;
    const double start = Time::Real();
    const WebReply reply = co_await WebRequest::Download(url);
    if (reply.Failed())
        co_return std::nullopt;
    co_return double(reply.reply.size()) * 8 / std::max(Time::Real() - start, shortest);
}

Task<std::optional<double>> OnlineCheck::Ping(QString host)
{
    const double start = Time::Real();
    const WebReply reply = co_await Probe("https://" + host + '/');
    co_return reply.IsNetworkError() ? std::nullopt : std::optional(Time::Real() - start);
}
