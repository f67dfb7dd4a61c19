// What the programs know of physics beyond the particle table: the quark
// content a meson's PDG code gives, and the products a channel implies.

#include "ZefConjugation.hh"
#include "ZefDalitzDecayChannel.hh"
#include "ZefDecayTable.hh"
#include "ZefKL3DecayChannel.hh"
#include "ZefPhaseSpaceDecayChannel.hh"
#include "ZefPhysics.hh"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using zef::physics::MesonQuarks;
using zef::physics::QuarkContent;

// The numbering scheme: a meson's code is n_q2 n_q3 n_J (n_q2 >= n_q3;
// 1 d, 2 u, 3 s, 4 c, 5 b), the n_q2 quark the quark when it is up-type and
// the antiquark when it is down-type; a negative code is the antiparticle;
// higher digits (n, n_r, n_L) name excitations of the same content.
// Charges in thirds of e; S = -1 per s, C = +1 per c, B' = -1 per b, the
// antiquarks opposite.
TEST(Physics, AMesonsCodeGivesItsQuarkContent)
{
  struct Case
  {
    int code;
    const char* meson;
    const char* content;  // null: no quark-antiquark meson's code
    int chargeInThirds = 0;
    int strangeness = 0;
    int charm = 0;
    int bottomness = 0;
  };
  const std::vector<Case> cases = {
    {211, "pi+", "u anti-d", +3},
    {-211, "pi-", "d anti-u", -3},
    {111, "pi0", "d anti-d"},
    {221, "eta", "u anti-u"},
    {331, "eta_prime", "s anti-s"},
    {321, "kaon+", "u anti-s", +3, +1},
    {-321, "kaon-", "s anti-u", -3, -1},
    {311, "kaon0", "d anti-s", 0, +1},
    {-311, "anti_kaon0", "s anti-d", 0, -1},
    {130, "kaon0L: K0's", "d anti-s", 0, +1},
    {310, "kaon0S: K0's", "d anti-s", 0, +1},
    {411, "D+", "c anti-d", +3, 0, +1},
    {421, "D0", "c anti-u", 0, 0, +1},
    {-421, "anti_D0", "u anti-c", 0, 0, -1},
    {431, "Ds+", "c anti-s", +3, +1, +1},
    {443, "J/psi", "c anti-c"},
    {10441, "chi_c0: an excitation", "c anti-c"},
    {511, "B0", "d anti-b", 0, 0, 0, +1},
    {521, "B+", "u anti-b", +3, 0, 0, +1},
    {-521, "B-", "b anti-u", -3, 0, 0, -1},
    {531, "Bs0", "s anti-b", 0, -1, 0, +1},
    {541, "Bc+", "c anti-b", +3, 0, +1, +1},
    {553, "Upsilon", "b anti-b"},
    {0, "no code", nullptr},
    {11, "the electron", nullptr},
    {22, "the photon", nullptr},
    {2212, "the proton: three quarks", nullptr},
    {651, "a top quark's", nullptr},
    {9001, "a code beyond the scheme's", nullptr},
    {INT_MIN, "the most negative int", nullptr},
    {INT_MAX, "the largest int", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " (" << c.meson << ")");
    const std::optional<QuarkContent> content = MesonQuarks(c.code);
    if (c.content == nullptr) {
      EXPECT_FALSE(content) << "content " << content->Text();
      continue;
    }
    ASSERT_TRUE(content);
    EXPECT_EQ(content->Text(), c.content);
    EXPECT_EQ(content->ChargeInThirds(), c.chargeInThirds) << "charge";
    EXPECT_EQ(content->Strangeness(), c.strangeness) << "strangeness";
    EXPECT_EQ(content->Charm(), c.charm) << "charm";
    EXPECT_EQ(content->Bottomness(), c.bottomness) << "bottomness";
  }
}

// A Dalitz channel implies its photon after its two leptons; no other kind
// implies anything.
TEST(Physics, AChannelsProductsAreItsDaughtersAndTheDalitzPhoton)
{
  struct Case
  {
    std::unique_ptr<ZefVDecayChannel> channel;
    std::vector<std::string> products;
  };
  std::vector<Case> cases;
  cases.push_back(
    {std::make_unique<ZefDalitzDecayChannel>("pi0", 0.012, "e-", "e+"), {"e-", "e+", "gamma"}});
  cases.push_back({std::make_unique<ZefPhaseSpaceDecayChannel>("pi0", 0.988, 2, "gamma", "gamma"),
                   {"gamma", "gamma"}});
  cases.push_back({std::make_unique<ZefKL3DecayChannel>("kaon+", 0.0507, "pi0", "e+", "nu_e"),
                   {"pi0", "e+", "nu_e"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(ZefDecayChannelKindName(c.channel->GetKind()));
    EXPECT_EQ(zef::physics::Products(*c.channel), c.products);
  }
}
// Whether a table is another's charge conjugate, as the decay graph's --cc
// asks: as many channels, each with its conjugate of the same ratio. The
// kaon+ table is the transcription's (0.6355 mu+ nu_mu, 0.2066 pi+ pi0,
// 0.0559 pi+ pi+ pi-, 0.0507 K_e3).
TEST(Physics, ATableIsItsAntiparticlesConjugateOnlyChannelForChannel)
{
  struct Channel
  {
    double ratio;
    std::vector<const char*> daughters;
  };
  const auto table = [](const char* parent, const std::vector<Channel>& channels) {
    auto made = std::make_unique<ZefDecayTable>();
    for (const Channel& c : channels) {
      const auto d = [&](std::size_t i) { return i < c.daughters.size() ? c.daughters[i] : ""; };
      auto channel = std::make_unique<ZefPhaseSpaceDecayChannel>(
        parent, c.ratio, static_cast<int>(c.daughters.size()), d(0), d(1), d(2), d(3));
      made->Insert(channel.get());
      static_cast<void>(channel.release());
    }
    return made;
  };
  const std::vector<Channel> kaonPlus = {
    {0.6355, {"mu+", "nu_mu"}}, {0.2066, {"pi+", "pi0"}}, {0.0559, {"pi+", "pi+", "pi-"}}};
  const std::vector<Channel> kaonMinus = {
    {0.0559, {"pi-", "pi+", "pi-"}}, {0.6355, {"anti_nu_mu", "mu-"}}, {0.2066, {"pi-", "pi0"}}};
  struct Case
  {
    const char* what;
    std::vector<Channel> conjugate;  // of kaon-
    bool conjugates;
  };
  std::vector<Channel> extra = kaonMinus;
  extra.push_back({0.0507, {"pi0", "e-", "anti_nu_e"}});
  std::vector<Channel> otherRatio = kaonMinus;
  otherRatio[2].ratio = 0.2067;
  std::vector<Channel> fewer = kaonMinus;
  fewer.pop_back();
  const std::vector<Case> cases = {
    {"kaon-'s channels in another order, daughters too", kaonMinus, true},
    {"kaon- with a channel more", extra, false},
    {"kaon- with another ratio", otherRatio, false},
    {"kaon- with a channel less", fewer, false},
    {"kaon+'s own table", kaonPlus, false},
  };
  const std::unique_ptr<ZefDecayTable> plus = table("kaon+", kaonPlus);
  // The mesons' antiparticles as the class list gives them; the other
  // particles' from physics' own table.
  const auto antiparticle = [](const std::string& name) -> std::optional<std::string> {
    if (name == "kaon+") return "kaon-";
    if (name == "kaon-") return "kaon+";
    if (name == "pi+") return "pi-";
    if (name == "pi-") return "pi+";
    if (name == "pi0") return "pi0";
    if (const zef::physics::OtherParticle* other = zef::physics::FindOtherParticle(name)) {
      return std::string(other->antiparticle);
    }
    return std::nullopt;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<ZefDecayTable> minus = table("kaon-", c.conjugate);
    EXPECT_EQ(zef::physics::ConjugateTables(*plus, *minus, antiparticle), c.conjugates);
  }
}
}  // namespace
