#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/outside/ads/ADColonyNetwork.h"
#include "platform/outside/ads/TapsellNetwork.h"
#include "platform/scene/Component.h"
#include "services/ads/ADReason.h"

namespace redoubt {

class AdMobInterstitial;
class AdMobRewardedVideo;
class DeemaVideoAd;
class GUILoadingAd;
class RaykaNetwork;
struct ADSystemData;
struct AdMobRequest;
enum class ADSystem;
enum class TaplighResult;
enum class VantraShowResult;

/// Mediates between the game and eight advertising networks, four to a market region. All of it runs on the main
/// thread. A call into a network never throws: its failure is one line in the error log.
class VideoADManager : public Component {
public:
    /// Makes this the one that the static operations reach. Until then they show nothing.
    void Init();
    /// Once per launch, after the database and the analytics tags have loaded.
    void InitADSystems();

    /// Opens the waiting panel, which shows the first video that gets ready. `id` is the item that the reward is for.
    static void ShowRewardVideo(ADReason reason, int id);
    static void ShowInterstital();
    /// Asks the region's networks that are not ready to load.
    static void ReloadALLSystems();
    static bool AnyADSystemAvailable();
    /// The network's row of keys, or null.
    static const ADSystemData* ADSystemInfo(ADSystem system);

    static bool IsAvailable(ADSystem system);
    /// The database's networks, in its order, less those that cannot serve this store's region or this device.
    static std::vector<ADSystem> Waterfall();
    void ShowRewardAd(ADSystem system);
    /// Pays for a completed view.
    void FinalizeAD(ADReason reason, int id);

    /// Gold, money, energy or ammunition was earned; the number is the item's index.
    Signal<ADReason, int> RewardEarned;
    /// A spin of the wheel of fortune was earned.
    Signal<> SpinEarned;
    /// A text for the player, and for how many seconds to show it.
    Signal<const std::string&, float> ToastWanted;

    static inline Ref<VideoADManager> Me;
    /// The latest request. Every reward callback pays for it, however late it comes.
    static inline ADReason CurReason = ADReason::None;
    static inline int CurId = -1;

    Ref<GUILoadingAd> LoadingAd;
    bool TestADUnits = false;

    // One adapter to a network, each in a source file of its own.
    void InitTapsell();
    void LoadTapsellRewardAd();
    static bool TapsellAvailable();
    void ShowTapsellRewardAd();

    void InitTapligh();
    void LoadTaplighRewardAd();
    static bool TaplighAvailable();
    void ShowTaplighRewardAd();

    void InitDeema();
    /// Deema prepares each video by itself.
    void LoadDeemaRewardAd() {}
    static bool DeemaAvailable();
    void ShowDeemaRewardAd();

    void InitRayka();
    void LoadRaykaRewardAD();
    static bool RaykaAvailable();
    void ShowRaykaRewardAd();

    void InitAdMob();
    void LoadAdMobRewardAd();
    void LoadAdMobInterstitial();
    static bool AdMobAvailable();
    void ShowAdMobRewardAd();
    void ShowAdMobInterstitial();

    void InitVantraAds();
    static bool VantraAdsAvailable();
    void ShowVantraRewardAd();

    void InitChartBoost();
    void LoadChartBoostRewardAd();
    void LoadChartBoostInterstitial();
    static bool ChartBoostAvailable();
    void ShowChartBoostRewardAd();
    void ShowChartBoostInterstitial();

    void InitADColony();
    void LoadADColonyRewardAd();
    static bool ADColonyAvailable();
    void ShowADColonyRewardAd();

private:
    friend class RaykaCallBacks;

    /// The two flags of a network that cannot be asked whether it is ready.
    struct LoadState {
        bool& Loading;   ///< A request is outstanding, which blocks a second one.
        bool& Available; ///< A loaded video waits to be shown.

        /// False when a request is outstanding already.
        bool BeginLoad();
        void SetReady();
        void SetIdle();
    };

    void OnDestroy() override;
    void PayPendingRequest() { FinalizeAD(CurReason, CurId); }

    void OnAdResult(TaplighResult result);
    void OnRewardReady(const std::string& reward);
    void OnAdReady();
    void OnLoadError(const std::string& errorName);
    void SetUpAdMobVideo();
    void SetUpAdMobInterstitial();
    std::optional<AdMobRequest> MakeRequest();
    void HandleVantraADsShowResult(VantraShowResult result);
    void RequestADColonyAd(const std::string& zoneId);

    bool tapsellLoadingAd = false, tapsellAvailable = false;
    bool taplighLoadingAd = false, taplighAvailable = false;
    bool deemaLoadingAd = false, deemaAvailable = false;
    bool raykaLoadingAd = false, raykaAvailable = false;
    LoadState tapsell_{tapsellLoadingAd, tapsellAvailable};
    LoadState tapligh_{taplighLoadingAd, taplighAvailable};
    LoadState deema_{deemaLoadingAd, deemaAvailable};
    LoadState rayka_{raykaLoadingAd, raykaAvailable};

    std::optional<TapsellAd> TapsellResult;
    DeemaVideoAd* DeemaVideo = nullptr;
    RaykaNetwork* RaykaAD = nullptr;
    AdMobRewardedVideo* AdMobVideo = nullptr;
    AdMobInterstitial* AdMobBannerFull = nullptr;
    std::string adMobAppId;
    std::string adMobRewUnitId;
    std::string adMobIntUnitId;
    std::optional<ADColonyAd> ADColonyVideo;
};

} // namespace redoubt
