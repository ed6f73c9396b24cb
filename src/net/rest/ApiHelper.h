#pragma once

#include "engine/core/Component.h"
#include "net/records/Envelope.h"
#include "net/rest/ApiRequest.h"
#include "net/rest/GroupItemConverter.h"
#include "net/rest/Reply.h"

namespace Api {

/// The request core, through which every exchange with the school's and the bank's servers passes. It holds the
/// credentials, retries behind the offline panel, renews an outdated key and unwraps replies. Main thread only.
///
/// Below, `method` is a path on the new server or a full https address, and `path` names the member of the reply's
/// payload to read; empty means the whole payload. With T = Json the callback gets the reply as it came.
class ApiHelper
{
public:
    /// Seconds for one try, and from the start of one try to the next.
    static constexpr int timeout = 10;
    /// After this many failed tries the offline panel offers to quit.
    static constexpr int repeatCount = 3;

    static QString serverUrl();
    static QString OldServerUrl();
    /// That of the server generation in use.
    static QString universalUrl();
    static QString bankUrl();
    static QString wsUrl();
    static QString GetUrl(const QString& method);

    template <class T>
    static void Get(const QString& method, Reply<T> callback, const QString& path = {}, RequestOptions options = {})
    {
        StartRoutine(SendRequestType<T>({GetUrl(method), HttpMethods::GET, options}, callback, path));
    }

    template <class T>
    static void Delete(const QString& method, Reply<T> callback, const QString& path = {}, RequestOptions options = {})
    {
        StartRoutine(SendRequestType<T>({GetUrl(method), HttpMethods::DELETE, options}, callback, path));
    }

    template <std::derived_from<ApiJson> T>
    static void GetAndJson(const QString& method, Reply<T> callback, const QString& path = {},
                           RequestOptions options = {})
    {
        StartRoutine(SendRequestTypeAndJson<T>({GetUrl(method), HttpMethods::GET, options}, callback, path));
    }

    template <class T>
    static void Post(const QString& method, const Form& params, Reply<T> callback, const QString& path = {},
                     RequestOptions options = {})
    {
        StartRoutine(SendRequestType<T>({GetUrl(method), params, options}, callback, path));
    }

    template <class T>
    static void PostJson(const QString& method, const Json& params, Reply<T> callback, const QString& path = {},
                         RequestOptions options = {}, HttpMethods httpMethod = HttpMethods::POST)
    {
        StartRoutine(SendRequestType<T>(JsonRequest(method, params, options, httpMethod), callback, path));
    }

    template <class T>
    static void PutJson(const QString& method, const Json& params, Reply<T> callback, const QString& path = {},
                        RequestOptions options = {})
    {
        PostJson<T>(method, params, callback, path, options, HttpMethods::PUT);
    }

    /// One whole exchange, with its retries, for a routine on any host to await. Stopping that routine abandons it.
    static Task<ApiReply> SendRequest(ApiRequest request);

    template <class T>
    static Routine SendRequestType(ApiRequest request, Reply<T> callback, QString path = {})
    {
        const ApiReply reply = co_await SendRequest(request);
        if (!reply.WasDropped())
            callback(ProcessResponse<T>(reply.text, path, request.options));
    }

    /// Also leaves the JSON that the record was read from in its `json`.
    template <std::derived_from<ApiJson> T>
    static Routine SendRequestTypeAndJson(ApiRequest request, Reply<T> callback, QString path = {})
    {
        const ApiReply reply = co_await SendRequest(request);
        if (reply.WasDropped())
            co_return;
        const Json value = Unwrap(reply.text, path, AutorizationHeader::Basic, true);
        std::optional<T> record = JsonEx::As<T>(value);
        if (record)
            record->json = value;
        callback(std::move(record));
    }

    /// Reads a reply's body as a T, and keeps any credentials that its envelope carries.
    template <class T>
    static std::optional<T> ProcessResponse(const std::optional<QString>& text, const QString& path = {},
                                            RequestOptions options = {})
    {
        if constexpr (std::is_same_v<T, Json>) {
            return JsonEx::Parse(text.value_or(QString()));
        } else {
            constexpr bool isRecord = std::is_class_v<T> && !requires(T list)
            {
                list.begin();
            };
            const Json value = Unwrap(text, path, options.authHeader, isRecord);
            if constexpr (std::is_same_v<T, GroupItemConverter::Groups>) {
                if (options.converter == Converter::Group)
                    return GroupItemConverter::ReadList(value);
            }
            return JsonEx::As<T>(value);
        }
    }

    static QString TransactionKey() { return transactionKey; }
    static void SetTransactionKey(const QString& key);
    /// Forgets every credential of the user who is signing out.
    static void ClearCredentials();
    static Event<>& OnCredentialsCleared();

    /// Renews the transaction key, or waits for the renewal that is under way. It always ends.
    static Routine ReloadToken();
    static void ForceReloadToken() { StartRoutine(ReloadToken()); }

    /// The persistent host, which also runs the routines of plain classes. Null only after `quitting`.
    static Component* GetHelper();
    static void InitApi();
    static RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(RoutineHandle routine) { routine.Stop(); }
    static void Invoke(Action action, float seconds);

    /// What is left of `timeout` since the real time `startTimer`.
    static float GetWaitSeconds(double startTimer);

    /// The key that an envelope last carried.
    static inline QString authTransactionKey;
    static inline QString token;
    static inline QString refresh_token;
    static inline QString BankJWT;
    static inline bool quitting = false;

private:
    static ApiRequest JsonRequest(const QString& method, const Json& params, RequestOptions options, HttpMethods verb);
    /// The value that the caller asked for; null when the reply has none.
    static Json Unwrap(const std::optional<QString>& text, const QString& path, AutorizationHeader kind, bool isRecord);
    static void KeepCredentials(const Json& payload);
    static Routine Resume();

    static inline QString transactionKey;
    static inline QPointer<Component> _apiObject;
    static inline RoutineHandle _tokenReload;
};

} // namespace Api

using Api::ApiHelper;
