#include "net/records/Office.h"

#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"

namespace Api::Types {

QString Office::GetGeoTitle() const
{
    return Utils::GetGeoText(title, Lang::Current().Language());
}

QString Utils::GetGeoText(const QString& text, const QString& language)
{
    // The fifth and sixth pieces are in languages that the application does not speak.
    static const QStringList Order{"Russian", "Ukrainian", "English", "Italian", "Afrikaans", "Afrikaans", "Romanian"};
    QStringList pieces = text.split("|||");
    const qsizetype position = Order.indexOf(language);
    if (pieces.size() < 2 || position < 0)
        return {};
    if (position >= pieces.size()) {
        DebugEx::LogWarning("A title lacks the current language: " + text);
        return {};
    }
    if (!pieces[position].isEmpty())
        return pieces[position];
    pieces.removeAll(QString());
    return pieces.value(0);
}

} // namespace Api::Types
