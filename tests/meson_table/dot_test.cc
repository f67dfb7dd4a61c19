// --dot: the decay graph, drawn by Graphviz.

#include "MesonTableRun.hh"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// dot draws `source` in `format` and has nothing to say about it; returns
// what it wrote.
std::string DotDraws(const std::string& source, const std::string& format = "png")
{
  char directory[] = "/tmp/meson_table_dot.XXXXXX";
  if (mkdtemp(directory) == nullptr) {
    ADD_FAILURE() << "no temporary directory";
    return {};
  }
  const std::string input = std::string(directory) + "/decays.dot";
  const std::string picture = std::string(directory) + "/decays." + format;
  std::ofstream(input) << source;
  const Result drawn =
    RunWith({.args = {"-T" + format, "-o", picture, input}, .program = ZEF_DOT_PATH});
  ExpectExit(drawn, 0);
  EXPECT_EQ(drawn.err, "") << "dot: " << ZEF_DOT_PATH << " (Debian's graphviz)";
  std::ifstream file(picture, std::ios::binary);
  std::stringstream written;
  written << file.rdbuf();
  std::remove(input.c_str());
  std::remove(picture.c_str());
  rmdir(directory);
  if (format == "png") {
    EXPECT_TRUE(written.str().starts_with("\x89PNG\r\n\x1a\n")) << "no PNG";
  }
  return written.str();
}

// What a graph holds, read from its lines: the nodes with their labels and
// whether they are drawn as parents (dark, the heavier line), the edges
// with their attributes, the last column, and the graph's label: its title
// and the row of the mesons without a table.
struct Graph
{
  std::map<std::string, std::string> labels;  // by node: "p:pi+", "cc:pi+", "c:pi+:1"
  std::set<std::string> parentStyled;
  std::multiset<std::string> edges;           // "FROM -> TO"
  std::map<std::string, std::string> widths;  // parent -> channel: its penwidth
  std::set<std::string> lastColumn;
  std::string title;
  std::vector<std::string> withoutTable;  // the row's labels

  explicit Graph(const std::string& dot)
  {
    const std::regex node(R"re(^  "((?:p|c|cc):[^"]*)" \[label=<(.*)>, shape=(.*)\];$)re");
    const std::regex edge(R"re(^  "([^"]*)" -> "([^"]*)"(?: \[(.*)\])?;$)re");
    const std::regex width(R"re(penwidth=([0-9.]+))re");
    const std::regex rank(R"re("([^"]*)";)re");
    const std::regex titleText(R"re(<FONT POINT-SIZE="16">(.*?)</FONT>)re");
    const std::regex cell(R"re(<TD BORDER="1" COLOR="#999999" BGCOLOR="#deebf7">(.*?)</TD>)re");
    for (const std::string& line : Lines(dot)) {
      std::smatch match;
      if (std::regex_match(line, match, edge)) {
        edges.insert(match[1].str() + " -> " + match[2].str());
        std::smatch w;
        const std::string attributes = match[3];
        if (std::regex_search(attributes, w, width))
          widths[match[1].str() + " -> " + match[2].str()] = w[1];
      } else if (std::regex_match(line, match, node)) {
        EXPECT_TRUE(labels.emplace(match[1], match[2]).second) << "twice: " << match[1];
        if (match[3].str().find("penwidth=1.5") != std::string::npos) parentStyled.insert(match[1]);
      } else if (line.starts_with("  { rank=max;")) {
        for (std::sregex_iterator i(line.begin(), line.end(), rank), end; i != end; ++i) {
          lastColumn.insert((*i)[1]);
        }
      } else if (line.starts_with("  graph [")) {
        if (std::regex_search(line, match, titleText)) title = match[1];
        for (std::sregex_iterator i(line.begin(), line.end(), cell), end; i != end; ++i) {
          withoutTable.push_back((*i)[1]);
        }
      }
    }
  }

  // The nodes with an edge to a channel.
  std::set<std::string> Parents() const
  {
    std::set<std::string> parents;
    for (const std::string& e : edges) {
      const std::size_t arrow = e.find(" -> ");
      if (e.compare(arrow + 4, 2, "c:") == 0) parents.insert(e.substr(0, arrow));
    }
    return parents;
  }
};

// The particles the tables name that are not mesons: they end the chains.
const std::set<std::string> kOtherParticles = {
  "gamma", "e-", "e+", "mu-", "mu+", "nu_e", "nu_mu", "anti_nu_e", "anti_nu_mu", "rho0"};

// Each parent with a table once, with an edge to each of its channels and
// from each channel to each product; the parents and the daughters drawn
// once; a node drawn dark exactly where channels leave it; the particles
// that are not mesons, and only they, in the last column; the mesons
// without a table that no channel names in the row under the title.
TEST(MesonTableDot, DrawsEachChannelAndProductOnce)
{
  struct Case
  {
    std::vector<std::string> args;
    std::vector<std::string> parents;
  };
  const std::vector<Case> cases = {
    {{"--dot"}, ExpectedNames()},
    {{"--dot", "--group=light"}, ExpectedNames("light")},
    // pi+ and pi- as daughters alone.
    {{"--dot", "kaon+", "pi0"}, {"kaon+", "pi0"}},
    // Named again, by name or code: drawn once.
    {{"--dot", "kaon+", "kaon+", "321", "D+", "411"}, {"kaon+", "D+"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CommandLine(c.args));
    std::set<std::string> particles;
    std::set<std::string> parents;
    std::size_t withoutTable = 0;
    std::multiset<std::string> edges;
    std::set<std::string> last;
    for (const std::string& parent : c.parents) {
      const ExpectedMeson& m = *FindExpectedMeson(parent);
      if (!m.hasDecayTable) {
        ++withoutTable;
        continue;
      }
      particles.insert("p:" + parent);
      parents.insert("p:" + parent);
      for (std::size_t i = 0; i < m.channels.size(); ++i) {
        const std::string node = "c:" + parent + ":" + std::to_string(i + 1);
        particles.insert(node);
        std::string fromParent = "p:" + parent;
        fromParent += " -> ";
        edges.insert(fromParent + node);
        std::vector<std::string> products(
          m.channels[i].daughters.begin(),
          m.channels[i].daughters.begin() + m.channels[i].numberOfDaughters);
        // A Dalitz channel's photon, beside its two leptons.
        if (m.channels[i].kind == "dalitz") products.emplace_back("gamma");
        for (const std::string& daughter : products) {
          particles.insert("p:" + daughter);
          std::string toDaughter = node;
          toDaughter += " -> p:";
          edges.insert(toDaughter + daughter);
          if (kOtherParticles.contains(daughter)) last.insert("p:" + daughter);
        }
      }
    }

    const Result run = RunMesonTable(c.args);
    ExpectExit(run, 0);
    EXPECT_EQ(run.err, "");
    const Graph graph(run.out);
    std::set<std::string> nodes;
    for (const auto& [node, label] : graph.labels) nodes.insert(node);
    EXPECT_EQ(nodes, particles);
    EXPECT_EQ(graph.edges, edges);
    EXPECT_EQ(graph.Parents(), parents);
    EXPECT_EQ(graph.parentStyled, parents) << "dark: the nodes with channels out of them";
    EXPECT_EQ(graph.lastColumn, last);
    EXPECT_EQ(graph.withoutTable.size(), withoutTable);
    EXPECT_EQ(graph.title, "meson decays (libZefmesons)");
    DotDraws(run.out);
  }
}

// A meson without a table that a channel names is a daughter like any
// other: a light node beside the channel, neither in the last column nor in
// the row of those without a table (a planted kaon+ -> pi+ D0).
TEST(MesonTableDot, AMesonWithoutATableThatAChannelNamesIsADaughter)
{
  struct Case
  {
    std::vector<std::string> args;
    std::vector<std::string> withoutTable;
  };
  const std::vector<Case> cases = {
    {{"--dot", "kaon+", "D0"}, {}},
    // anti_D0 alone in the row: D0, drawn as a daughter, is not its pair there.
    {{"--dot", "--cc", "D0", "kaon+", "anti_D0"}, {"<O>D</O><SUP>0</SUP>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CommandLine(c.args));
    Invocation invocation{.args = c.args};
    invocation.environment =
      Preloading(ZEF_PLANTED_DEFINITIONS_PATH, {"ZEF_PLANT=daughter-named", "ZEF_PLANT_NAME=D0"});
    const Result run = RunWith(invocation);
    ExpectExit(run, 0);
    const Graph graph(run.out);
    EXPECT_TRUE(graph.labels.contains("p:D0"));
    EXPECT_TRUE(graph.edges.contains("c:kaon+:2 -> p:D0"));
    EXPECT_EQ(graph.parentStyled, std::set<std::string>{"p:kaon+"});
    EXPECT_EQ(graph.lastColumn, (std::set<std::string>{"p:mu+", "p:nu_mu", "p:e+", "p:nu_e"}));
    EXPECT_EQ(graph.withoutTable, c.withoutTable);
  }
}

// A channel is drawn in the column beside its parent, however far its
// products are (K+ -> mu+ nu_mu, eta_prime -> rho0 gamma): as Graphviz
// lays the graph out, no column lies between them.
TEST(MesonTableDot, DrawsEachChannelBesideItsParent)
{
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--dot", "--group=light"},
        std::vector<std::string>{"--dot", "--cc", "--group=light"}}) {
    SCOPED_TRACE(CommandLine(args));
    const Result run = RunMesonTable(args);
    ExpectExit(run, 0);
    const Graph graph(run.out);
    // "node NAME X Y ...": the columns are the distinct x.
    std::map<std::string, double> x;
    std::set<double> columns;
    std::istringstream plain(DotDraws(run.out, "plain"));
    for (std::string line; std::getline(plain, line);) {
      std::istringstream words(line);
      std::string kind, name;
      double at = 0;
      if (!(words >> kind) || kind != "node") continue;
      words >> std::quoted(name) >> at;
      x[name] = at;
      columns.insert(at);
    }
    const auto column = [&](const std::string& node) {
      return std::distance(columns.begin(), columns.find(x.at(node)));
    };
    std::size_t channels = 0;
    for (const std::string& e : graph.edges) {
      const std::size_t arrow = e.find(" -> ");
      const std::string from = e.substr(0, arrow);
      const std::string to = e.substr(arrow + 4);
      if (!to.starts_with("c:")) continue;
      ++channels;
      EXPECT_EQ(column(to), column(from) + 1) << e;
    }
    EXPECT_GT(channels, 20U);
  }
}

// Particles as physicists write them, channels with their parents' symbols
// and their ratios in percent, each label transcribed from the symbols and
// the decay lists.
TEST(MesonTableDot, LabelsParticlesWithSymbolsAndChannelsWithPercentages)
{
  const Result run = RunMesonTable({"--dot"});
  ExpectExit(run, 0);
  const Graph graph(run.out);
  struct Case
  {
    const char* node;
    const char* label;  // the whole label, or with "..." its beginning
  };
  const std::vector<Case> cases = {
    {"p:pi+", "&pi;<SUP>+</SUP>"},
    {"p:pi-", "&pi;<SUP>&minus;</SUP>"},
    {"p:kaon0L", "K<SUP>0</SUP><SUB>L</SUB>"},
    {"p:eta_prime", "&eta;&prime;"},
    {"p:anti_kaon0", "<O>K</O><SUP>0</SUP>"},
    {"p:anti_nu_mu", "<O>&nu;</O><SUB>&mu;</SUB>"},
    {"p:gamma", "&gamma;"},
    {"p:rho0", "&rho;<SUP>0</SUP>"},
    {"c:kaon+:1", R"(<FONT POINT-SIZE="8">K<SUP>+</SUP></FONT> 63.55 %)"},
    {"c:kaon+:4", R"(<FONT POINT-SIZE="8">K<SUP>+</SUP></FONT> 1.761 %)"},
    {"c:pi+:1", R"(<FONT POINT-SIZE="8">&pi;<SUP>+</SUP></FONT> 100 %)"},
    {"c:kaon0:2", R"(<FONT POINT-SIZE="8">K<SUP>0</SUP></FONT> 50 %)"},
    {"c:eta:4", R"(<FONT POINT-SIZE="8">&eta;</FONT> 4.68 %)"},
    {"c:eta_prime:3", R"(<FONT POINT-SIZE="8">&eta;&prime;</FONT> 30.2 %)"},
    {"c:kaon0L:3", R"(<FONT POINT-SIZE="8">K<SUP>0</SUP><SUB>L</SUB></FONT> 20.27 %...)"},
    {"c:pi0:2", R"(<FONT POINT-SIZE="8">&pi;<SUP>0</SUP></FONT> 1.2 %...)"},
  };
  for (const Case& c : cases) {
    const auto found = graph.labels.find(c.node);
    ASSERT_NE(found, graph.labels.end()) << "no node " << c.node;
    std::string label = c.label;
    if (label.ends_with("...")) {
      label.resize(label.size() - 3);
      EXPECT_TRUE(found->second.starts_with(label + "<BR/>")) << c.node << ": " << found->second;
    } else {
      EXPECT_EQ(found->second, label) << c.node;
    }
  }
  // The mesons without a table, in the constructor's order.
  const std::vector<std::string> withoutTable = {"D<SUP>+</SUP>",
                                                 "D<SUP>&minus;</SUP>",
                                                 "D<SUP>0</SUP>",
                                                 "<O>D</O><SUP>0</SUP>",
                                                 "D<SUB>s</SUB><SUP>+</SUP>",
                                                 "D<SUB>s</SUB><SUP>&minus;</SUP>",
                                                 "&eta;<SUB>c</SUB>",
                                                 "J/&psi;",
                                                 "B<SUP>+</SUP>",
                                                 "B<SUP>&minus;</SUP>",
                                                 "B<SUP>0</SUP>",
                                                 "<O>B</O><SUP>0</SUP>",
                                                 "B<SUB>s</SUB><SUP>0</SUP>",
                                                 "<O>B</O><SUB>s</SUB><SUP>0</SUP>",
                                                 "B<SUB>c</SUB><SUP>+</SUP>",
                                                 "B<SUB>c</SUB><SUP>&minus;</SUP>",
                                                 "&#978;(1S)"};
  EXPECT_EQ(graph.withoutTable, withoutTable);
}

// With --cc, a meson and its antiparticle, both shown with charge-conjugate
// tables or both without one, are drawn once: the first shown, marked
// "+ c.c."; as a daughter each is drawn unmarked, in the style of a meson
// whose channels do not leave it.
TEST(MesonTableDot, DrawsChargeConjugatesOnce)
{
  const std::string cc = R"( <FONT POINT-SIZE="10">+ c.c.</FONT>)";
  struct Case
  {
    std::vector<std::string> args;
    std::set<std::string> parents;  // the nodes drawn with their channels
    std::set<std::string> marked;
    std::vector<std::string> withoutTable;
    const char* plant = "";
  };
  const std::vector<Case> cases = {
    {{"--group=light"},
     {"cc:pi+", "p:pi0", "p:eta", "p:eta_prime", "cc:kaon+", "cc:kaon0", "p:kaon0L", "p:kaon0S"},
     {"cc:pi+", "cc:kaon+", "cc:kaon0"},
     {}},
    {{"kaon-", "kaon+"}, {"cc:kaon-"}, {"cc:kaon-"}, {}},
    {{"kaon+"}, {"p:kaon+"}, {}, {}},                    // its antiparticle is not shown
    {{"kaon0L", "pi0"}, {"p:kaon0L", "p:pi0"}, {}, {}},  // each its own antiparticle
    {{"anti_kaon0", "kaon0L", "kaon0"}, {"cc:anti_kaon0", "p:kaon0L"}, {"cc:anti_kaon0"}, {}},
    // Pairs without a table merged in their row too.
    {{"--group=charm"},
     {},
     {},
     {"D<SUP>+</SUP>" + cc,
      "D<SUP>0</SUP>" + cc,
      "D<SUB>s</SUB><SUP>+</SUP>" + cc,
      "&eta;<SUB>c</SUB>",
      "J/&psi;"}},
    {{"anti_B0", "B+", "B0"}, {}, {}, {"<O>B</O><SUP>0</SUP>" + cc, "B<SUP>+</SUP>"}},
    {{"pi0", "pi0"}, {"p:pi0"}, {}, {}},  // named twice, its own antiparticle
    // kaon+'s second channel typed "pi+ pi_0", kaon-'s not: no conjugates.
    {{"kaon+", "kaon-"}, {"p:kaon+", "p:kaon-"}, {}, {}, "unknown-daughter"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--dot", "--cc"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(CommandLine(args) + " " + c.plant);
    const Result run = RunWith({.args = args, .environment = Planting(c.plant)});
    ExpectExit(run, 0);
    EXPECT_EQ(run.err, "");
    const Graph graph(run.out);
    EXPECT_EQ(graph.Parents(), c.parents);
    EXPECT_EQ(graph.parentStyled, c.parents);
    std::set<std::string> marked;
    for (const auto& [node, label] : graph.labels) {
      if (label.find("+ c.c.") != std::string::npos) marked.insert(node);
    }
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(graph.withoutTable, c.withoutTable);
    DotDraws(run.out);
  }
}

// An edge from a parent to a channel is 0.6 + 2.4 ratio wide, the ratio
// taken within 0 and 1: a planted ratio of 1.5 or -0.5 stays within the
// widths of 1 and 0.
TEST(MesonTableDot, AChannelsEdgeGrowsWithItsRatioWithinBounds)
{
  struct Case
  {
    const char* plant;  // "" for the library's own definitions
    const char* edge;
    const char* width;
  };
  const std::vector<Case> cases = {
    {"", "p:kaon+ -> c:kaon+:1", "2.13"},  // 0.6355
    {"", "p:kaon+ -> c:kaon+:4", "0.64"},  // 0.01761
    {"", "p:pi+ -> c:pi+:1", "3.00"},      // 1
    {"ratios-out-of-range", "p:pi+ -> c:pi+:1", "3.00"},
    {"ratios-out-of-range", "p:pi- -> c:pi-:1", "0.60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edge) + " " + c.plant);
    const Result run =
      RunWith({.args = {"--dot", "--group=light"}, .environment = Planting(c.plant)});
    ExpectExit(run, 0);
    const Graph graph(run.out);
    const auto found = graph.widths.find(c.edge);
    ASSERT_NE(found, graph.widths.end()) << "no edge";
    EXPECT_EQ(found->second, c.width);
  }
}

// --title: the title drawn as text (its markup characters as entities, a
// control character or a byte outside UTF-8 as a C escape), or none.
TEST(MesonTableDot, TitleIsTheOneGiven)
{
  struct Case
  {
    std::string title;
    std::string shown;  // empty: no title at all
  };
  const std::vector<Case> cases = {
    {"Kaon decays", "Kaon decays"},
    {"K <b>& \"K\"</b>", "K &lt;b&gt;&amp; &quot;K&quot;&lt;/b&gt;"},
    {"Zerf\xc3\xa4lle \xce\xba", "Zerf\xc3\xa4lle \xce\xba"},  // UTF-8 as it is
    {"a\tb\xff", "a\\tb\\377"},
    {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const Result run = RunMesonTable({"--dot", "--title=" + c.title, "kaon+"});
    ExpectExit(run, 0);
    const Graph graph(run.out);
    EXPECT_EQ(graph.title, c.shown);
    EXPECT_EQ(run.out.find("POINT-SIZE=\"16\"") != std::string::npos, !c.shown.empty());
    DotDraws(run.out);
  }
}
}  // namespace
