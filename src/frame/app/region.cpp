#include "frame/app/region.h"

#include <utility>

#include "engine/log/logger.h"

namespace Orvane {
namespace {

using enum eRegionEnum;

const Engine::Logger cLog{"AbstractAppData"};

constexpr std::size_t cNameLength = 2;
constexpr std::size_t cNameStride = cNameLength + 1;
constexpr std::string_view cNames =
    "AF AX AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ BS BH BD BB BY BE BZ BJ BM "
    "BT BO BQ BA BW BV BR IO BN BG BF BI CV KH CM CA KY CF TD CL CN CX CC CO KM "
    "CG CD CK CR CI HR CU CW CY CZ DK DJ DM DO EC EG SV GQ ER EE SZ ET FK FO FJ "
    "FI FR GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GG GN GW GY HT HM VA HN "
    "HK HU IS IN ID IR IQ IE IM IL IT JM JP JE JO KZ KE KI KP KR KW KG LA LV LB "
    "LS LR LY LI LT LU MO MG MW MY MV ML MT MH MQ MR MU YT MX FM MD MC MN ME MS "
    "MA MZ MM NA NR NP NL NC NZ NI NE NG NU NF MK MP NO OM PK PW PS PA PG PY PE "
    "PH PN PL PT PR QA RE RO RU RW BL SH KN LC MF PM VC WS SM ST SA SN RS SC SL "
    "SG SX SK SI SB SO ZA GS SS ES LK SD SR SJ SE CH SY TW TJ TZ TH TL TG TK TO "
    "TT TN TR TM TC TV UG UA AE GB US UM UY UZ VU VE VN VG VI WF EH YE ZM ZW ";
static_assert(cNames.size() == (static_cast<std::size_t>(ZW) + 1) * cNameStride);

// The empty code is a language that the device cannot tell.
constexpr std::pair<std::string_view, eRegionEnum> cCoutryCodes[] = {
    {"", US},   {"af", ZA}, {"ar", SA}, {"eu", ES}, {"be", BY}, {"bg", BG}, {"ca", ES}, {"zh", CN},
    {"cs", CZ}, {"da", DK}, {"nl", BE}, {"en", US}, {"et", EE}, {"fo", FO}, {"fi", FI}, {"fr", FR},
    {"de", DE}, {"el", GR}, {"he", IL}, {"hu", HU}, {"is", IS}, {"id", ID}, {"it", IT}, {"ja", JP},
    {"ko", KR}, {"lv", LV}, {"lt", LT}, {"no", NO}, {"nb", NO}, {"nn", NO}, {"pl", PL}, {"pt", PT},
    {"ro", RO}, {"ru", RU}, {"sh", HR}, {"hr", HR}, {"sr", HR}, {"sk", SK}, {"sl", SI}, {"es", ES},
    {"sv", SE}, {"th", TH}, {"tr", TR}, {"uk", UA}, {"vi", VN},
};

}  // namespace

std::string ToString(eRegionEnum region) {
    if (region == N) return "N";
    return std::string(cNames.substr(static_cast<std::size_t>(region) * cNameStride, cNameLength));
}

eRegionEnum ToCountryCode(std::string_view language) {
    for (const auto& [code, region] : cCoutryCodes) {
        if (code == language) return region;
    }
    cLog.Warn("Not found region, use default EN");
    return US;
}

}  // namespace Orvane
