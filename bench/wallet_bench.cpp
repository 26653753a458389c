// The wallet is loaded, saved and checked for changes as a whole, which must cost no more than its size.
#include "benchmarks.h"
#include "installation.h"
#include "pdata/pdata_wallet.pb.h"

namespace Bench {
namespace {

constexpr int cFewPictures = 500;
constexpr int cManyPictures = 5'000;
constexpr int cPaintedRegions = 200;
// Ten times the data, and half as much again for the memory caches that it outgrows.
constexpr double cLimit = 15;

// The times of saving after a change, saving with nothing changed, and loading.
struct Timings {
    Engine::Seconds save;
    Engine::Seconds idle;
    Engine::Seconds load;
};

// Gives each picture 200 painted regions of 400, so 500 pictures hold 100,000 region numbers and
// 5,000 hold a million.
std::shared_ptr<MSPData::PDataWallet> MakeWallet(int pictures) {
    auto wallet = std::make_shared<MSPData::PDataWallet>();
    wallet->mutable_version()->set_dataver(1);
    for (int i = 0; i < pictures; ++i) {
        auto& progress = *wallet->mutable_matchinfo()->add_progress();
        progress.set_matchid(PictureId(i));
        progress.set_lasttryat(1'700'000'000 + i);
        progress.set_allregionscount(2 * cPaintedRegions);
        for (int region = 0; region < cPaintedRegions; ++region) progress.add_coloredregions(region);
    }
    return wallet;
}

Timings Time(int pictures) {
    Installation installation;
    auto& profiles = installation.LoadPlayerData();
    profiles.ApplyServerWalletPdata(MakeWallet(pictures));

    const auto save = [&] { installation.Run(profiles.SaveAsync({})); };
    // Flips the flag before each timed save, outside the timing, so that there is something new to
    // write. Setting the same value each time would leave nothing changed from the second run on.
    const auto change = [&, isClaimed = false]() mutable {
        profiles.SetRewardClaimedForPack("pack", isClaimed = !isClaimed);
    };
    const auto load = [&] {
        // Makes sure that the time is that of a full load, and not of one that found little or
        // nothing.
        if (std::cmp_not_equal(installation.LoadPlayerData().GetUniqueStartedMatchesCount(), pictures))
            throw std::runtime_error("The wallet was not read back");
    };
    // The braces are evaluated from left to right, and the order matters: the saves leave nothing
    // changed for the idle check, and have stored the wallet before it is read back.
    return {.save = Measure(save, change), .idle = Measure(save), .load = Measure(load)};
}

}  // namespace

void Wallet(Report& report) {
    const Timings few = Time(cFewPictures);
    // Cost in proportion to size would give a ratio near 10, while cost growing with its square
    // would give about 100, far over the limit.
    const Timings many = Time(cManyPictures);
    report.Ratio("wallet: load, 5,000 pictures over 500", many.load, few.load, cLimit);
    report.Ratio("wallet: save, 5,000 pictures over 500", many.save, few.save, cLimit);
    report.Ratio("wallet: idle check, 5,000 pictures over 500", many.idle, few.idle, cLimit);
}

}  // namespace Bench
