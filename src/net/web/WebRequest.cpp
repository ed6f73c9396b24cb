/*
 * Runs a request as a coroutine that looks at its transfer once a frame, passes on progress and
 * enforces the time limits. The static helpers only set options on a local request and await its
 * sending.
 */
#include "net/web/WebRequest.h"

#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "net/web/Transfer.h"

WebRequest::WebRequest(QString address, HttpMethods verb) : url(std::move(address)), method(verb) {}

Task<WebReply> WebRequest::Get(QString url)
{
    const WebRequest request(std::move(url));
    // Awaited here rather than handed on, because the request lives in this coroutine's frame and
    // `Send` reads it until the end.
    co_return co_await request.Send();
}

Task<WebReply> WebRequest::Download(QString url, Callback<float> progress)
{
    WebRequest request(std::move(url));
    request.isBinary = true;
    request.onProgress = std::move(progress);
    co_return co_await request.Send();
}

Task<WebReply> WebRequest::DownloadCached(QString url)
{
    WebRequest request(std::move(url));
    request.isBinary = true;
    request.cacheable = true;
    co_return co_await request.Send();
}

Task<WebReply> WebRequest::Send() const
{
    const double start = Time::Real();
    Transfer transfer(*this);
    float reported = 0.0f;
    // At least one frame passes, even when the transfer failed at once on a bad address.
    do {
        co_await NextFrame();
        // The exchange stores the new progress and returns the old, so an unchanged value is not
        // reported.
        if (std::exchange(reported, transfer.Progress()) != transfer.Progress())
            onProgress(reported);

        const bool overdue = timeout && Time::Real() - start >= *timeout;
        // A reply that is already complete is kept, even if it came in past the limit.
        if (!transfer.IsDone() && (overdue || transfer.SilentSeconds() >= SilenceLimit))
            transfer.Abort(TimedOutText);
    } while (!transfer.IsDone());
    co_return transfer.Result();
}
