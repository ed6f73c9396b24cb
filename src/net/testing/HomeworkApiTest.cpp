/*
 * Fills in one made-up homework, dated today, and installs it as the current one.
 */
#include "net/testing/HomeworkApiTest.h"

#include "engine/core/Time.h"
#include "net/api/HomeworkApi.h"

void Api::HomeworkApiTest::InitTest()
{
    Homework homework;
    homework.game_type = "Dad";
    homework.game_topic = "S3";
    homework.user_id = 2976;
    homework.width = 1;
    homework.eabacus = true;
    homework.playtime = 240;
    homework.start_number = 30;
    homework.date = Time::Calendar().date().toString("MM/dd/yyyy") + " 00:00:00";
    // Has to follow the assignments above, since it captures the fields as they are at this
    // moment.
    homework.json = homework;
    HomeworkApi::currentHomework = homework;
}
