/*
 * Passes each order on to both hands, so that they share one abacus, one end-of-move callback and
 * one enabled state, and shortens the names of combined clips.
 */
#include "abacus/hands/Hands.h"

namespace AR {

// The prefix is cut from a copy for the lookup and put back on a match, so "r_hand_plus_5_plus_2"
// becomes "r_hand_plus_7". A name without an entry, such as "r_hand_slide", is returned unchanged.
QString Hands::AnimationNameToFbxName(const QString& handPrefix, const QString& stateName)
{
    static const std::map<QString, QString> animationsFixDictionary{
        {"plus_5_plus_1", "plus_6"},    {"plus_5_plus_2", "plus_7"},    {"plus_5_plus_3", "plus_8"},
        {"plus_5_plus_4", "plus_9"},    {"minus_5_minus_1", "minus_6"}, {"minus_5_minus_2", "minus_7"},
        {"minus_5_minus_3", "minus_8"}, {"minus_5_minus_4", "minus_9"}};
    const auto found = animationsFixDictionary.find(QString(stateName).remove(handPrefix));
    return found == animationsFixDictionary.end() ? stateName : handPrefix + found->second;
}

void Hands::OnCreate()
{
    for (Hand* hand : Both())
        hand->Init(this);
}

void Hands::Reset(const Hand::EndMoveCallback& callback)
{
    for (Hand* hand : Both())
        hand->Reset(callback);
}

void Hands::ToStart()
{
    for (Hand* hand : Both())
        hand->ToStart();
}

void Hands::ForceMoveToTarget()
{
    for (const Hand* hand : Both())
        hand->ForceMoveToTarget();
}

void Hands::ToRelativeParentPosition(QVector3D shift)
{
    for (const Hand* hand : Both())
        hand->ToRelativeParentPosition(shift);
}

void Hands::SetHandsEnabled(bool enabled)
{
    for (Hand* hand : Both())
        hand->SetEnabled(enabled);
}

} // namespace AR
