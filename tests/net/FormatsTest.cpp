#include "foundation/store/Group.h"
#include "net/events/ClassroomEvents.h"
#include "net/events/WSAPICommands.h"
#include "net/records/JsonArrayHelper.h"
#include "net/records/OldApiRecords.h"
#include "net/rest/ApiHelper.h"
#include "net/tokens/AlgorithmFactory.h"
#include "net/tokens/Decoder.h"
#include "net/tokens/JWTUtils.h"

namespace {

TEST(Envelopes, AreUnwrappedByPathAndHeaderKind)
{
    const RequestOptions bank{.authHeader = AutorizationHeader::BearerBank};
    const QString envelope =
        R"({"payload":{"transactionKey":"k","token":"t","refresh_token":"r","n":"4","status":true}})";
    EXPECT_EQ(ApiHelper::ProcessResponse<int>(envelope, "n"), 4);
    EXPECT_EQ(ApiHelper::TransactionKey() + ApiHelper::token + ApiHelper::refresh_token, "ktr");
    EXPECT_FALSE(ApiHelper::ProcessResponse<Status>(envelope, "missing"));
    EXPECT_TRUE(ApiHelper::ProcessResponse<Status>(envelope).value().status);

    EXPECT_FALSE(ApiHelper::ProcessResponse<Status>(R"({"status":true})"));
    EXPECT_TRUE(ApiHelper::ProcessResponse<Status>(R"({"status":true})", {}, bank));
    EXPECT_FALSE(ApiHelper::ProcessResponse<int>("1"));
    EXPECT_EQ(ApiHelper::ProcessResponse<int>("1", {}, bank), 1);
    EXPECT_FALSE(ApiHelper::ProcessResponse<Status>("1", {}, bank));
    EXPECT_EQ(ApiHelper::ProcessResponse<std::vector<int>>("[1,2]"), std::vector({1, 2}));
    EXPECT_FALSE(ApiHelper::ProcessResponse<Json>(std::nullopt));
}

TEST(Envelopes, GroupTitlesComeInTwoForms)
{
    const QString text = R"({"payload":{"list":[{"title":"Owls"},{"id":2},{"title":{"en":"Cats"}}]}})";
    const auto groups = ApiHelper::ProcessResponse<Quillon::GroupList>(text, "list", {.converter = Converter::Group});
    ASSERT_EQ(groups.value().size(), 2u);
    EXPECT_EQ(groups->front()->Title(), "Owls");
    EXPECT_TRUE(std::dynamic_pointer_cast<Quillon::GroupObjTitle>(groups->back()));
}

TEST(EventFrames, AreWrittenCompactly)
{
    EXPECT_EQ(WSAPICommands::GetSimpleCommand("start_lesson"), R"(42["start_lesson"])");
    EXPECT_EQ(WSAPICommands::GetCommnand("replay_ready", true), R"(42["replay_ready",true])");
    EXPECT_EQ(WSAPICommands::GetCommnand("send_switch", "eabacus"), R"(42["send_switch","eabacus"])");
    EXPECT_EQ(WSAPICommands::GetCommnand("topic", Topic{{1, 0}}), R"(42["topic",{"data":[1,0]}])");
}

TEST(EventFrames, AreReadByTheirGrammar)
{
    const std::pair<const char*, const char*> rows[] = {
        {"40", "40 0 "},
        {R"(0{"sid":"a","upgrades":[]})", "0 0 "},
        {R"(42["connect_student",57])", "42 2 57"},
        {R"(42["info_lesson"])", "42 10 "},
        {R"(42["Result",{}])", "42 0 {}"},
        {R"(42["15",1])", "42 15 1"},
        {R"(x["result",1])", "0 1 1"},
        {"42[5]", "none"},
        {"42[]", "none"},
        {R"(42["result")", "none"},
        {R"(["result"])", "none"},
        {"{}", "none"},
        {"", "none"},
    };
    for (const auto& [frame, expected] : rows) {
        const auto event = WsApiBase::Parse(frame);
        const QString read =
            event ? QString("%1 %2 %3").arg(event->id).arg(static_cast<int>(event->key)).arg(event->GetString())
                  : "none";
        EXPECT_EQ(read.toStdString(), expected) << frame;
    }
}

TEST(EventFrames, AResultMayLackItsExercise)
{
    const auto event = WsApiBase::Parse(R"(42["result",{"response":12,"token":7,"result":false}])")->Get<ResultEvent>();
    EXPECT_EQ(event.value().responseInt(), 12);
    EXPECT_EQ(event->key, WSApiEvent::result);
    EXPECT_TRUE(event->result.sequence.isEmpty());
    EXPECT_FALSE(WsApiBase(42).Get<ResultEvent>());
}

QString TokenWith(const QByteArray& payload)
{
    return "e30." + payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) + ".sig";
}

TEST(Tokens, GiveTheirPayloadWhateverItsPadding)
{
    for (const char* padding : {"", " ", "  "}) {
        const QString token =
            TokenWith(R"({"user_id":7,"iat":100,"exp":160,"x":"???>>>"})" + QByteArray(padding)) + ".more";
        const auto read = JWTUtils::GetJwtToken(token);
        EXPECT_EQ(read.value().user_id, 7);
        EXPECT_EQ(read->GetTokenLife(), 60.0f);
        EXPECT_EQ(read->raw, token);
    }
}

TEST(Tokens, ThatAreMalformedGiveNothing)
{
    for (const QString& token :
         QStringList{"", "e30.e30", "e30.e30aa.s", "e30.e!0.s", TokenWith("null"), TokenWith("{")})
        EXPECT_FALSE(JWTUtils::GetJwtToken(token)) << token.toStdString();
    EXPECT_THROW(JWTDecoder::Decoder::DecodeToken("a.b"), JWTDecoder::InvalidTokenPartsException);
}

TEST(Tokens, SignersAreFoundByName)
{
    // RFC 4231, test case 2.
    const auto signer = JWTDecoder::AlgorithmFactory::Create("HS384");
    EXPECT_TRUE(signer->Sign("Jefe", "what do ya want for nothing?").toHex().startsWith("af45d2e376484031"));
    EXPECT_THROW(JWTDecoder::AlgorithmFactory::Create("none"), std::invalid_argument);
}

TEST(BareArrays, ReadAsEmptyUnlessTheyAreOne)
{
    EXPECT_EQ(JsonArrayHelper::FromJson<AuthUser>(R"([{"id":3}])").at(0).status, 7);
    for (const char* text : {"", "[]", R"({"error":"x"})"})
        EXPECT_TRUE(JsonArrayHelper::FromJson<AuthUser>(text).empty());
}

} // namespace
