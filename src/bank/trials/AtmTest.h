#pragma once

#include "engine/core/Component.h"

/// Opens the bank without the rest of the application, and signs a test account in.
class AtmTest : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, autoLogin, false)
    SCENE_VALUE(int, activeUser, 0)
    /// The accounts: `[{ login: "...", password: "..." }]`.
    SCENE_VALUE(QVariantList, testData, {})

public:
    /// Seconds after which a wait for the server ends the run.
    static constexpr float Patience = 1;

    /// Signs the active account in with its first profile, and then opens its bank account.
    Q_INVOKABLE void SignIn();

    // A purchase's confirmation as a list, as a bare object, and only parsed. Each tells whether a result was read.
    Q_INVOKABLE static bool ParserTest();
    Q_INVOKABLE static bool ParserTest1();
    Q_INVOKABLE static bool ParserTest2();

protected:
    void OnStart() override;

private:
    static Routine ProfileSelection(QString login, QString password);
};
