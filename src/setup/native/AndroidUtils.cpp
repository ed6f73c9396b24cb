#include "setup/native/AndroidUtils.h"

#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"

namespace Utils {
namespace {

/// The arguments stay out of the log: one of them may be a password.
std::optional<JavaValue> Attempt(const QString& className, const QString& method, const auto& call)
{
    try {
        return call();
    } catch (const std::exception& error) {
        DebugEx::Log(QString("%1.%2 Exception:%3").arg(className, method, error.what()));
        return std::nullopt;
    }
}

} // namespace

IAndroidHost* AndroidUtils::Host()
{
    return Platform::Current() == Platform::Kind::Android ? Singleton<IAndroidHost>::I() : nullptr;
}

void AndroidUtils::Init()
{
    IAndroidHost* host = Host();
    if (!host || _pluginClassIsReady)
        return;
    const QString plugin = Class("HostPlugin");
    const auto introduce = [&] {
        const JavaObject activity = host->CurrentActivity();
        const JavaValue context = activity->Call("getApplicationContext", {});
        host->CallStatic(plugin, "initializeActivity", {activity});
        return host->CallStatic(plugin, "initializeContext", {context});
    };
    _pluginClassIsReady = Attempt(plugin, "initializeActivity", introduce).has_value();
}

QString AndroidUtils::Call(const QString& androidJavaClass, const QString& methodName, const QString& defaultValue)
{
    Init();
    if (!Host())
        return defaultValue;
    const auto call = [&] { return Host()->CallStatic(androidJavaClass, methodName, {}); };
    return JavaCast<QString>(Attempt(androidJavaClass, methodName, call).value_or(JavaValue()));
}

JavaObject AndroidUtils::NewObject(const QString& androidJavaClass)
{
    Init();
    if (!Host())
        return nullptr;
    const auto create = [&] { return JavaValue(Host()->NewObject(androidJavaClass)); };
    return JavaCast<JavaObject>(Attempt(androidJavaClass, "<init>", create).value_or(JavaValue()));
}

std::optional<JavaValue> AndroidUtils::CallOn(const JavaObject& object, const QString& androidJavaClass,
                                              const QString& method, const JavaArguments& arguments)
{
    if (!object)
        return std::nullopt;
    return Attempt(androidJavaClass, method, [&] { return object->Call(method, arguments); });
}

} // namespace Utils
