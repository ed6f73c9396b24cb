#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/Label.h"
#include "net/NetFwd.h"
#include "net/records/GameType.h"

struct HomeworkResponse;

/// A set of the old server, as the panel lists it. What is 0 or empty gets no line.
struct OldSetFacts
{
    /// What manual and automatic sets have in common.
    static OldSetFacts Of(const HomeworkResponse& set, GameType gameType);

    GameType gameType = GameType::PlusMinus;
    QString headerText;
    int capacity = 0;
    float speed = 0;
    float showTime = 0;
    float gameTime = 0;
    int actions = 0;
    int tasks = 0;
    QString optype;
    QString opnum;
    int gameLevel = 0;
    /// The name of an icon.
    QString calculate;
    QString topic;
};

/// Tells what the next set of the homework asks for.
class UINextSetPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    // The first three are optional. The picture, the level and each line are shown and hidden with their parents.
    SCENE_REF(Label, header)
    SCENE_REF(Icon, calculate)
    SCENE_REF(Label, gameLevel)
    SCENE_LIST(Label, fields)
    /// The set's `GameType` by the old server's numbers, for its toy.
    VIEW_STATE(int, game, Game, 0)

public:
    void SetEmpty();
    void SetNextHomework(const OldSetFacts& set);
    void SetNextHomework(const Homework& homework);
    /// `icon` goes to the icon beside the line.
    void SetFieldText(int index, const QString& text, const QString& icon = "star");

Q_SIGNALS:
    void viewChanged();

protected:
    void OnCreate() override { SetEmpty(); }
};
