#pragma once

#include "engine/core/Component.h"

/// A development tool: once started, asks the server for a fixed list of example sets, and writes them to a text file
/// in the working folder for a teacher to review.
class SeqGenerator : public Component
{
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(float, progress, Progress, 0)
    /// What came of it, once it has ended.
    VIEW_STATE(QString, outcome, Outcome, {})

Q_SIGNALS:
    void viewChanged();

protected:
    void OnStart() override;

private:
    /// Runs on the session, and so may outlive `view`.
    static Routine Export(QPointer<SeqGenerator> view);
};
