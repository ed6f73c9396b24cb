#pragma once

#include <QStringList>

#include <memory>
#include <variant>
#include <vector>

/// The plug-in's Java interface "PluginCallback". It is called on the plug-in's thread.
class IPluginCallback
{
public:
    virtual ~IPluginCallback() = default;

    virtual void onSuccess(const QString& result) = 0;
    virtual void onError(const QString& result) = 0;
};

class IJavaObject;
using JavaObject = std::shared_ptr<IJavaObject>;
/// The first alternative is Java's null, and the result of a method that has none.
using JavaValue =
    std::variant<std::monostate, bool, QString, QStringList, JavaObject, std::shared_ptr<IPluginCallback>>;
using JavaArguments = std::vector<JavaValue>;

/// An instance of a Java class.
class IJavaObject
{
public:
    virtual ~IJavaObject() = default;

    virtual JavaValue Call(const QString& method, const JavaArguments& arguments) = 0;
};

/// What Android gives the application: the way into Java, the permissions and the location service. A port installs
/// one with `Singleton<IAndroidHost>::SetInstance`. A Java call that fails throws a std::exception.
class IAndroidHost
{
public:
    virtual ~IAndroidHost() = default;

    virtual JavaObject CurrentActivity() = 0;
    virtual JavaValue CallStatic(const QString& className, const QString& method, const JavaArguments& arguments) = 0;
    /// With the constructor that takes no arguments.
    virtual JavaObject NewObject(const QString& className) = 0;

    virtual bool HasPermission(const QString& permission) = 0;
    /// Shows the system's question; the answer shows in `HasPermission`.
    virtual void RequestPermission(const QString& permission) = 0;
    virtual bool IsLocationEnabled() = 0;
};

/// The value as a T, or an empty T when it is null or something else.
template <class T>
T JavaCast(const JavaValue& value)
{
    const T* held = std::get_if<T>(&value);
    return held ? *held : T();
}
