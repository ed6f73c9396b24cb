#pragma once

#include "foundation/json/Json.h"

namespace Saves {

/// A record that knows its file and writes itself there as JSON, usually encrypted.
class SaveBase
{
public:
    virtual ~SaveBase() = default;

    virtual void SetDefaults() {}
    virtual void SetPath(const QString& saveName, const QString& path, bool isEncrypt);
    /// Deletes the file and returns to the defaults.
    virtual void Reset();

    /// Replaces the file in one step. A failure is logged and leaves the old file.
    bool Save();
    /// Takes the members from a file's text. False, with nothing changed, when that is no JSON object.
    bool Load(const QString& text);

    /// In UTC; 1 January 1999 for a record that was never saved.
    QDateTime SaveDate() const;

    QString name;
    QString saveDate;

protected:
    virtual void Read(const Json& json) = 0;
    virtual void Write(Json& json) const = 0;

private:
    QString _path;
    bool _isEncrypt = false;
};

} // namespace Saves
