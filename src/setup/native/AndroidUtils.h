#pragma once

#include "net/testing/TestHelper.h"
#include "setup/native/AndroidPluginCallback.h"

namespace Utils {

/// Calls into the application's Android plug-in. Nothing here throws: a failed call is logged and answers nothing.
class AndroidUtils
{
public:
    static inline const QString package = "com.kelinta.wifihelper";

    /// The full name of a class of the plug-in.
    static QString Class(const QString& name) { return package + '.' + name; }
    /// Null off Android.
    static IAndroidHost* Host();

    static void Init();

    /// A static method that returns text. Gives `defaultValue` off Android, and an empty text when it fails.
    static QString Call(const QString& androidJavaClass, const QString& methodName, const QString& defaultValue = {});

    /// The same, with the text read as JSON.
    template <class T>
    static std::optional<T> CallT(const QString& androidJavaClass, const QString& methodName,
                                  const QString& defaultValue)
    {
        return JsonEx::ParseAs<T>(Call(androidJavaClass, methodName, defaultValue));
    }

    template <class T>
    static std::optional<T> CallOr(const QString& androidJavaClass, const QString& method, const T& defaultValue)
    {
        return CallT<T>(androidJavaClass, method, JsonEx::ToText(JsonEx::From(defaultValue)));
    }

    /// A method of a new instance, whose last argument takes the reply. A call that fails is answered as an error.
    template <class T>
    static void Call(const QString& androidJavaClass, const QString& method, JavaArguments options,
                     const CallbackStore<T>& reply)
    {
        if (TestHelper::IsTestMode() && !Host()) {
            reply.callback(false, std::nullopt);
            return;
        }
        options.emplace_back(std::make_shared<AndroidPluginCallback<T>>(reply.callback));
        if (!CallOn(NewObject(androidJavaClass), androidJavaClass, method, options))
            reply.callback(true, std::nullopt);
    }

    /// Null when it cannot be made.
    static JavaObject NewObject(const QString& androidJavaClass);
    /// Empty when the object is null or the call fails. The class is named only for the log.
    static std::optional<JavaValue> CallOn(const JavaObject& object, const QString& androidJavaClass,
                                           const QString& method, const JavaArguments& arguments = {});

private:
    static inline bool _pluginClassIsReady = false;
};

} // namespace Utils

using Utils::AndroidUtils;
