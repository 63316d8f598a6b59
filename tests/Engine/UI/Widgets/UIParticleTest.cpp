/*
 * Plays a particle burst and a steady looping emission with chosen time steps, and checks how many
 * particles live and how many draw commands they cause.
 */
#include "Engine/UI/UIParticle.h"

#include "Engine/UI/UiFixture.h"

namespace UiTest
{
using namespace Engine;

class UIParticleTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas();
        particle = MakeRect(canvas, "Burst", 0, 0, 10, 10)->AddComponent<UIParticle>();
        UIParticle::Settings s;
        s.playOnAwake = false;
        s.burst = 12;
        s.lifetime = 0.5f;
        particle->SetSettings(s);
        particle->Stop(true); // it played on being added, with the default settings
    }

    UIParticle* particle = nullptr;
};

TEST_F(UIParticleTest, BurstLivesItsLifetimeAndEmitAddsAtWill)
{
    particle->Play();
    EXPECT_EQ(particle->ParticleCount(), 12);
    particle->Emit(3);
    EXPECT_EQ(particle->ParticleCount(), 15);
    Step(1, 0.25f);
    EXPECT_EQ(particle->ParticleCount(), 15);
    // 0.25 + 0.3 = 0.55 seconds is past the 0.5 second lifetime, for the burst and the emitted
    // three alike.
    Step(1, 0.3f);
    EXPECT_EQ(particle->ParticleCount(), 0);
    Step(1, 0.5f);
    EXPECT_FALSE(particle->IsAlive());
}

TEST_F(UIParticleTest, RateLoopAndStop)
{
    UIParticle::Settings s = particle->GetSettings();
    s.burst = 0;
    s.rate = 20.0f;
    s.loop = true;
    s.lifetime = 10.0f;
    particle->SetSettings(s);
    particle->Play();
    // Ten steps of 0.1 seconds at 20 a second give about 20 particles. The 10 second lifetime
    // outlasts the test, so none expires and changes the count.
    Step(10, 0.1f);
    EXPECT_NEAR(particle->ParticleCount(), 20, 1);
    // A plain Stop ends emission but lets the flying particles live on; Stop(true) removes them as
    // well.
    particle->Stop();
    const int flying = particle->ParticleCount();
    Step(5, 0.1f);
    EXPECT_EQ(particle->ParticleCount(), flying);
    EXPECT_TRUE(particle->IsAlive());
    particle->Stop(true);
    EXPECT_EQ(particle->ParticleCount(), 0);
}

TEST_F(UIParticleTest, EachLiveParticleIsOneQuad)
{
    particle->Play();
    Step(1, 0.01f);
    EXPECT_EQ(Backend().LastCommandCount(), 12u);
}
} // namespace UiTest
