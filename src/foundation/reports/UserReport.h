/*
 * Plain records that make up a problem report: its origin and time, named values, attached texts
 * and a list of events. UserReporting stores them as JSON and reads them back.
 */
#pragma once

#include "foundation/json/Json.h"

enum class UserReportEventLevel { Info, Success, Warning, Error };

struct UserReportEvent
{
    QDateTime time;
    UserReportEventLevel level = UserReportEventLevel::Info;
    QString message;

    JSON_RECORD(UserReportEvent, time, level, message)
};

struct UserReportNamedValue
{
    QString name;
    QString value;

    JSON_RECORD(UserReportNamedValue, name, value)
};

struct UserReportAttachment
{
    QString title;
    QString fileName;
    QString contentType;
    QString content;

    JSON_RECORD(UserReportAttachment, title, fileName, contentType, content)
};

/// An account of something that went wrong, for whoever maintains the application.
struct UserReport
{
    QString projectIdentifier;
    QDateTime created;
    QString summary;
    /// What reports are grouped by.
    std::vector<UserReportNamedValue> dimensions;
    std::vector<UserReportNamedValue> fields;
    // Filled by UserReporting::CreateReport. The names "Platform" and "Version" are looked up
    // again to build the "Platform.Version" dimension, so they must stay the same in both places.
    std::vector<UserReportNamedValue> deviceMetadata;
    std::vector<UserReportAttachment> attachments;
    // Oldest first, as copied from the event log when the report was created.
    std::vector<UserReportEvent> events;

    JSON_RECORD(UserReport, projectIdentifier, created, summary, dimensions, fields, deviceMetadata, attachments,
                events)
};
