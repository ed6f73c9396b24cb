#pragma once

#include "app/roles/SessionRoles.h"
#include "engine/core/Component.h"
#include "net/rest/ApiRoles.h"
#include "teacher/signin/IndexEx.h"

/// Lets the session and the request core reach the offline sign-in cache. Every edition has one.
class SignInCache : public Component, public ITeacherCache, public ISignInCache
{
    Q_OBJECT
    QML_ELEMENT

public:
    void SaveCurrentTeacher() override { algport1::IndexEx::SaveCurrentTeacher(); }
    void UpdateTransactionKey(const QString& key) override { algport1::IndexEx::UpdateTransactionKey(key); }
    void UpdateRefreshToken(const QString& token) override { algport1::IndexEx::UpdateRefreshToken(token); }
};
