/*
 * Builds the fakes and hands their ownership to the engine, keeping bare pointers through which
 * the test scripts them. Those pointers are valid only while the engine holds the services and the
 * phone.
 */
#pragma once
#include <memory>

#include "platform/Engine.h"
#include "platform/services/OutsideServices.h"
#include "platform/sim/SimPhone.h"
#include "support/FakeAdmobAds.h"
#include "support/FakeAnalytics.h"
#include "support/FakeConsent.h"
#include "support/FakeMediationAds.h"
#include "support/FakeRemoteConfig.h"

namespace stylora::test {

// Installs scriptable fakes of every outside service, and the simulated
// phone, into an engine; keeps pointers to them for the test.
struct FakeServices {
    explicit FakeServices(Engine& engine) {
        auto& s = engine.services();
        s.Set(Own(mediation));
        s.Set(Own(admob));
        s.Set(Own(consent));
        // Own can only default-construct, so the two fakes that need the journal are created here
        // by hand.
        s.Set(std::unique_ptr<Analytics>(analytics = new FakeAnalytics(journalPtr)));
        s.Set(std::unique_ptr<Attribution>(attribution = new FakeAttribution(journalPtr)));
        s.Set(Own(remote));
        s.epochAtStart = 1.7e9;
        auto p = std::make_unique<SimPhone>();
        // Taken before the move, which leaves p null.
        phone = p.get();
        engine.SetDevice(std::move(p));
    }
    std::shared_ptr<ServiceJournal> journalPtr = std::make_shared<ServiceJournal>();
    // Must stay declared after journalPtr, since members are initialised in declaration order and
    // this dereferences it.
    ServiceJournal& journal = *journalPtr;
    FakeMediationAds* mediation = nullptr;
    FakeAdmobAds* admob = nullptr;
    FakeConsent* consent = nullptr;
    FakeAnalytics* analytics = nullptr;
    FakeAttribution* attribution = nullptr;
    FakeRemoteConfig* remote = nullptr;
    SimPhone* phone = nullptr;

private:
    template <typename T>
    static std::unique_ptr<T> Own(T*& out) {
        auto p = std::make_unique<T>();
        out = p.get();
        return p;
    }
};

}  // namespace stylora::test
