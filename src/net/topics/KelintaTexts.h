#pragma once

#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Task.h"

/// Formats, text checks and look-ups that the panels share.
namespace KelintaUtility {

/// Seconds as "mm:ss", or "hh:mm:ss" on a 12-hour clock from one hour on.
QString FormatTime(float timer);
/// Seconds as "mm:ss", however many minutes there are.
QString TimeFormatter(float t);
/// "2/5" becomes "3/5"; any other kind of text stays as it is.
QString GetNextCyclesDone(const QString& cycles_done);
/// The word for the rounding option 0, 50 or 100. Throws for any other value.
QString OpnumToString(int value);

QString GetBase64(const QString& text);
/// Russian letters in Latin ones.
QString GetTranslit(const QString& sourceText);
/// Looks only at the at sign and the dots.
bool IsProperEmail(const QString& email);

/// Tells the machine's public IPv4 address, or an empty text when it cannot be learnt.
Routine GetIP(Callback<QString> callback);

/// Every T under `parent`, hidden ones too. Without a parent: in all scenes, and in what outlives them.
template <class T>
std::vector<T*> FindAllObjectsOfType(const SceneObject& parent = {})
{
    return (parent ? parent : SceneObject::Root()).GetComponentsInChildren<T>();
}

} // namespace KelintaUtility
