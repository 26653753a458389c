// The names by which code refers to the message packages. It includes no message: include
// "<package>/<file>.pb.h" for those you use, and forward-declare one in its package's own namespace.
// X11's headers define macros (None, Status) that clash with the messages, so never include both.
#pragma once

namespace ads {}
namespace chats {}
namespace clans {}
namespace client_config_crc {}
namespace client_config_icons {}
namespace client_config_tokens {}
namespace client_configs_crc {}
namespace config_common {}
namespace config_game {}
namespace configs {}
namespace deeplinks {}
namespace diru {}
namespace events {}
namespace gdpr {}
namespace geodata {}
namespace invites {}
namespace invoices {}
namespace ladder {}
namespace loc {}
namespace login {}
namespace logz {}
namespace notifications {}
namespace offers {}
namespace pdata {}
namespace playmates {}
namespace profiles {}
namespace referrals {}
namespace sololadder {}
namespace violations {}

namespace MSAds = ads;
namespace MSChats = chats;
namespace MSClans = clans;
namespace MSConfigCommon = config_common;
namespace ConfigCommon = config_common;
namespace MSConfigGame = config_game;
namespace MSConfigs = configs;
namespace MSDeeplinks = deeplinks;
namespace MSDiru = diru;
namespace MSEvents = events;
namespace MSGdpr = gdpr;
namespace MSGeodata = geodata;
namespace MSInvites = invites;
namespace MSInvoices = invoices;
namespace MSLadder = ladder;
namespace MSLoc = loc;
namespace MSLogin = login;
namespace MSLogz = logz;
namespace MSNotifications = notifications;
namespace MSOffers = offers;
namespace MSPData = pdata;
namespace Pdata = pdata;
namespace MSPlaymates = playmates;
namespace MSProfiles = profiles;
namespace MSReferrals = referrals;
namespace MSSololadder = sololadder;
namespace MSViolations = violations;

// The records that never leave the device.
namespace ClientProto {
using namespace client_config_crc;
using namespace client_config_icons;
using namespace client_config_tokens;
using namespace client_configs_crc;
}  // namespace ClientProto
