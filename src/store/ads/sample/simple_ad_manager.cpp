/*
 * Runs the mediation library from a bench of buttons and text fields. The answers about the player
 * and the build come from fields of the component, so each case can be set up without code. At
 * start it hooks up logging, starts the base manager, and then passes the typed priorities to the
 * configuration. After that the buttons drive the banner calls and the loading of a native banner.
 */
#include "base/format.h"
#include "base/log.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "store/ads/mediation/mediation_manager.h"
#include "store/ads/sample/ad_debug.h"

namespace redoubt::AdSystem {

namespace {

/// A mediation manager with buttons, for trying the library out in the scene AdSample.
class SimpleAdManager : public AdManager {
public:
    bool IsIslamic() const override { return isIslamic; }
    bool IsUnder13() const override { return isUnder13; }
    bool IsMelvarroBuild() const override { return isMelvarroBuild; }
    bool InsideCountry() const override { return insideCountry; }
    bool ShouldHideAdInterface() const override { return shouldHideAdInterface; }

    void Describe(Fields& fields) override {
        // The base class has described fields of its own, which would be lost without this call.
        AdManager::Describe(fields);
        FIELDS(isUnder13, insideCountry, shouldHideAdInterface, isMelvarroBuild, isIslamic, txtInterstitial,
               btnRevarded, btnInterstitial, btnBanner, btnNativeBanner, ipfNetworkPriority, ipfSecondNetworkPriority,
               ipfmin, ipftimeout, btnHideBanner, btnShowBanner, btnDestroyAds, nativeBanner);
    }

    void OnStart() override {
        Instance = this;
        // Connected before the base class starts, so that messages sent during the start are
        // logged too. They all go out at the info level, with their own level named in the text.
        AdDebug::OnLog.Connect(
            this, [](LogLevel level, const std::string& text) { Log::Info("Mediation {}: {}", NameOf(level), text); });
        AdManager::OnStart();
        // This follows the base start because a priority is dropped while there is no
        // configuration to take it.
        BindPriority(*ipfNetworkPriority, "AdNetworkProvider");
        BindPriority(*ipfSecondNetworkPriority, "SecondNetworkAdProvider");
        btnRevarded->Clicked.Connect(this, [this] { btnRevarded->SetInteractable(false); });
        btnNativeBanner->Clicked.Connect(this, &SimpleAdManager::LoadNativeBanner);
        btnHideBanner->Clicked.Connect(this, &AdManager::HideBanner);
        btnShowBanner->Clicked.Connect(this, &AdManager::ShowBanner);
        btnDestroyAds->Clicked.Connect(this, &AdManager::DestroyBanner);
    }

    // An empty or unreadable field counts as 0, here and in Timeout.
    float waitForBest() const { return ParseFloat(ipfmin->Text()).value_or(0); }
    float Timeout() const { return ParseFloat(ipftimeout->Text()).value_or(0); }

private:
    // Applies the field's present text at once and again after each finished edit. The text "7"
    // sets both priority arguments to 7, while text that is no number leaves the adapter's
    // priority as it was.
    void BindPriority(TextInput& input, const std::string& entry) {
        const auto apply = [this, entry](const std::string& text) {
            if (const auto priority = ParseInt(text); priority && Config)
                Config->UpdatePriority(entry, *priority, *priority);
        };
        input.EditEnded.Connect(this, apply);
        apply(input.Text());
    }

    void LoadNativeBanner() {
        // Stays disabled until one of the two callbacks runs, so a second request cannot be
        // started from here meanwhile. Both callbacks must therefore enable it again.
        btnNativeBanner->SetInteractable(false);
        const auto onLoad = [this](AdSpace, const std::string&, const NativeBanner& banner) {
            Log::Info("btnNativeBannerLoaded=>{}//{}", banner.Description, banner.callToActionText);
            // The picture is set before the image is shown, so that an earlier one does not flash
            // up.
            nativeBanner->SetPicture(banner.landscapeBannerImage);
            nativeBanner->SetActive(true);
            btnNativeBanner->SetInteractable(true);
        };
        const auto onError = [this](AdSpace, const std::string& message) {
            Log::Info("Error=>{}", message);
            btnNativeBanner->SetInteractable(true);
        };
        ShowNativeBanner(AdSpace::NativeBanner, onLoad, onError, 1, 10, 60);
    }

    // These five are filled in through Describe and answer the overrides above; the defaults hold
    // where nothing is set.
    bool isUnder13 = false;
    bool insideCountry = false;
    bool isMelvarroBuild = false;
    bool shouldHideAdInterface = false;
    bool isIslamic = false;
    Ref<Button> btnRevarded, btnNativeBanner, btnHideBanner, btnShowBanner, btnDestroyAds;
    Ref<TextInput> ipfNetworkPriority, ipfSecondNetworkPriority, ipfmin, ipftimeout;
    Ref<Image> nativeBanner;
    // Places on the bench for an interstitial and a banner, which nothing works yet.
    OptionalRef<Label> txtInterstitial;
    OptionalRef<Button> btnInterstitial, btnBanner;
};

REGISTER_COMPONENT(SimpleAdManager);

}  // namespace

}  // namespace redoubt::AdSystem
