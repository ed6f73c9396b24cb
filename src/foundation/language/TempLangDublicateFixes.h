/*
 * Gives Lang::GetString a second key to try when the loaded table has no text for the first.
 */
#pragma once

#include <QHash>
#include <QString>

/// Keys whose text, when they have none of their own, is that of another key.
struct TempLangDublicateFixes
{
    // Both sides must be in lower case, like the keys of the loaded strings. "show_time_text" and
    // "nextgameshowtime" point at each other, which cannot loop because the lookup follows a
    // single step.
    static inline const QHash<QString, QString> dublicationKey{
        {"hintmessagefromteachertext", "messagefromteachertext"},
        {"hinthomeworktext", "homeworktext"},
        {"statfordaytext", "correct_message"},
        {"nextgameshowtime", "show_time_text"},
        {"userarchivedstring", "userreservedstring"},
        {"useronvacationstring", "userreservedstring"},
        {"statheadercapacitytext", "nextgamecapacity"},
        {"olympictimerstringtext", "nextgamespeed"},
        {"show_time_text", "nextgameshowtime"},
        {"statheaderactionstext", "nextgameactions"},
        {"statheaderexamplestext", "nextgametasks"},
        {"statheaderthemetext", "nextgametopic"},
        {"exitoffbuttontext", "exitbuttontext"},
        {"statheaderspeedtext", "nextgamespeed"},
        {"startpagehint2", "wifistep1"},
    };
};
