#include "net/rest/ApiHelper.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "foundation/log/DebugEx.h"
#include "net/api/AuthApi.h"
#include "net/rest/ApiHandler.h"
#include "net/rest/ApiRoles.h"
#include "net/rest/Exchange.h"
#include "net/testing/TestHelper.h"

namespace Api {

QString ApiHelper::serverUrl()
{
    return TestHelper::FakeServerUrl() ? Settings::Get().testServerUrl : Settings::Get().serverUrl;
}

QString ApiHelper::OldServerUrl()
{
    return TestHelper::FakeServerUrl() ? Settings::Get().testOldServerUrl : Settings::Get().oldServerUrl;
}

QString ApiHelper::universalUrl()
{
    return IsNewApi() ? serverUrl() : OldServerUrl();
}

QString ApiHelper::bankUrl()
{
    return Settings::Get().bankUrl;
}

QString ApiHelper::wsUrl()
{
    return Settings::Get().wsUrl;
}

QString ApiHelper::GetUrl(const QString& method)
{
    return method.startsWith("https://") ? method : serverUrl() + method;
}

ApiRequest ApiHelper::JsonRequest(const QString& method, const Json& params, RequestOptions options, HttpMethods verb)
{
    ApiRequest request(GetUrl(method), Form(), options);
    request.method = verb;
    if (!params.is_null())
        request.raw = JsonEx::ToText(params);
    return request;
}

Task<ApiReply> ApiHelper::SendRequest(ApiRequest request)
{
    InitApi();
    Exchange exchange(std::move(request));
    co_return co_await exchange.Run();
}

Json ApiHelper::Unwrap(const std::optional<QString>& text, const QString& path, AutorizationHeader kind, bool isRecord)
{
    Json body = JsonEx::Parse(text.value_or(QString())).value_or(Json());
    if (body.contains("payload")) {
        const Json& payload = body["payload"];
        KeepCredentials(payload);
        return path.isEmpty() ? payload : JsonEx::Member(payload, path.toStdString());
    }

    // The bank answers without an envelope.
    const bool bare = kind != AutorizationHeader::Basic;
    if (body.is_object() ? bare : !isRecord && (body.is_array() || (bare && body.is_number_integer())))
        return body;
    return {};
}

void ApiHelper::KeepCredentials(const Json& payload)
{
    if (JsonEx::Read(payload, "transactionKey", authTransactionKey))
        SetTransactionKey(authTransactionKey);
    JsonEx::Read(payload, "token", token);
    if (!JsonEx::Read(payload, "refresh_token", refresh_token))
        return;
    if (auto* cache = Singleton<ISignInCache>::I())
        cache->UpdateRefreshToken(refresh_token);
}

void ApiHelper::SetTransactionKey(const QString& key)
{
    const QString previous = std::exchange(transactionKey, key);
    if (previous.isEmpty() || key.isEmpty() || previous == key)
        return;
    if (auto* cache = Singleton<ISignInCache>::I())
        cache->UpdateTransactionKey(key);
}

void ApiHelper::ClearCredentials()
{
    for (QString* credential : {&transactionKey, &authTransactionKey, &token, &refresh_token, &BankJWT})
        credential->clear();
    // Its reply would bring them back.
    _tokenReload.Stop();
    OnCredentialsCleared().Raise();
}

Event<>& ApiHelper::OnCredentialsCleared()
{
    static Event<> cleared;
    return cleared;
}

Routine ApiHelper::ReloadToken()
{
    const auto* session = Singleton<IApiSession>::I();
    if (session && session->IsGuest())
        co_return;

    // On the host, so that it goes on for the others when the routine that began it is stopped.
    if (!_tokenReload.IsRunning())
        _tokenReload = StartRoutine(Resume());
    co_await Finished(_tokenReload);
}

Routine ApiHelper::Resume()
{
    const auto apply = [](const std::optional<Types::TransactionKey>& renewed) {
        if (!renewed || renewed->token.isEmpty())
            return;
        SetTransactionKey(renewed->token);
        if (auto* session = Singleton<IApiSession>::I()) {
            session->SetToken(renewed->token);
            session->SetOffline(false);
        }
        DebugEx::Log(QString("Resume: Compare = %1").arg(authTransactionKey == renewed->token ? "True" : "False"));
    };
    return SendRequestType<Types::TransactionKey>(AuthApi::ResumeRequest(refresh_token), apply);
}

void ApiHelper::InitApi()
{
    if (_apiObject || quitting)
        return;
    DebugEx::Log("Old api: " + OldServerUrl() + "\nNew api: " + serverUrl());
    _apiObject = SceneObject::CreatePersistent("ApiHelper").AddComponent<ApiHandler>();
}

Component* ApiHelper::GetHelper()
{
    InitApi();
    return _apiObject;
}

RoutineHandle ApiHelper::StartRoutine(Routine routine)
{
    Component* host = GetHelper();
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void ApiHelper::Invoke(Action action, float seconds)
{
    if (Component* host = GetHelper())
        host->Invoke(std::move(action), seconds);
}

float ApiHelper::GetWaitSeconds(double startTimer)
{
    return static_cast<float>(std::clamp<double>(timeout - (Time::Real() - startTimer), 0, timeout));
}

} // namespace Api
