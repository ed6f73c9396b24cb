#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

/// Connects labels to the language tables, which lie above the engine.
class Translation
{
public:
    /// `source` gives a key's text in the current language, or an empty text.
    static void SetSource(std::function<QString(const QString&)> source) { Source() = std::move(source); }
    static QString Text(const QString& key) { return Source() && !key.isEmpty() ? Source()(key) : QString(); }

    /// Gives every label under `parent`, or every label there is, the text of its key, unless that is empty.
    static void Refresh(const SceneObject& parent = {}) { OnRefresh().Raise(parent); }

    static Event<const SceneObject&>& OnRefresh()
    {
        static Event<const SceneObject&> event;
        return event;
    }

private:
    static std::function<QString(const QString&)>& Source()
    {
        static std::function<QString(const QString&)> source;
        return source;
    }
};
