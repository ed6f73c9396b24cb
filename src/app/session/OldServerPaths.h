#pragma once

/// The old server's requests, below its base address.
namespace OldServerPaths {

constexpr const char* AUTH_URL = "api/authorization";
constexpr const char* PROFILE_SELECT = "api/profile-select";
constexpr const char* PUSH_MESSAGE_URL = "api/getMessage";
constexpr const char* SCHOOL_SETTINGS = "api/getTopicDigits";

constexpr const char* SEQUENCE_PM_REQUEST_URL = "api/getDedSeq";
constexpr const char* SEQUENCE_P_M_REQUEST_URL = "api/getFlashSeq";
constexpr const char* SEQUENCE_MULT_REQUEST_URL = "api/getMultSeq";

constexpr const char* STAT_URL = "api/writeStat";
constexpr const char* STAT_MULT_URL = "api/writeMultStat";
constexpr const char* GET_STAT_URL = "api/getStatNew";
constexpr const char* GET_MULT_STAT_URL = "api/getMultStat";

constexpr const char* SAVE_OLYMPIC_RESULT = "api/saveOlympiadInfo";
constexpr const char* OLYMPIC_AVAILABILITY = "api/accessOlympiad";
constexpr const char* GET_OLYMPIC_STAT = "api/getOlympiadInfo";

constexpr const char* ACCESS_AR = "api/accessAr";
constexpr const char* GET_ALL_CARDS = "api/all-cards";
constexpr const char* GET_ALL_CARDS_STUDENT = "api/all-cards-student";
constexpr const char* GET_CARD_INFO = "api/card-info";
constexpr const char* GET_CURRENT_CARD = "api/current-card";

constexpr const char* HOMEWORK_URL = "api/loadHW";
constexpr const char* HOMEWORK_MULT_URL = "api/loadMultHW";
constexpr const char* AUTO_HOMEWORK_MAP = "api/getAutoHWMap";
constexpr const char* AUTO_HOMEWORK_SET = "api/getAutoHWSet";
constexpr const char* AUTO_HOMEWORK_STAT = "api/writeAutoHWStat";

} // namespace OldServerPaths
