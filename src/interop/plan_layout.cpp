#include "interop/plan_layout.hpp"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace pna {
namespace {

// Node k is vertex k - 1; one edge for all the pipes between the same two nodes,
// since the drawing needs a simple graph.
using LayoutGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_index_t, std::size_t>>;
using LayoutEdge = boost::graph_traits<LayoutGraph>::edge_descriptor;
using Embedding = std::vector<std::vector<LayoutEdge>>;

struct GridPoint {
    std::size_t x = 0;
    std::size_t y = 0;
};

// The fewest nodes Chrobak-Payne draws; fewer are placed along a line.
constexpr int kFewestDrawn = 3;

LayoutGraph SimpleGraphOf(const Network& net) {
    LayoutGraph graph(static_cast<std::size_t>(net.nodeCount));
    std::set<std::pair<int, int>> joined;
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        // A pair of values: minmax's references would outlive the converted ends.
        const std::pair<int, int> ends = std::minmax<int>(pipe.fromNode, pipe.toNode);
        if (!joined.insert(ends).second) continue;
        boost::add_edge(static_cast<std::size_t>(ends.first - 1),
                        static_cast<std::size_t>(ends.second - 1), graph);
    }
    return graph;
}

// The planar embedding of the graph as it now stands, its edges numbered anew
// (every step that adds edges needs the numbers of them all); none for a graph
// that no plane holds.
std::optional<Embedding> EmbeddingOf(LayoutGraph& graph) {
    std::size_t count = 0;
    for (const LayoutEdge e : boost::make_iterator_range(boost::edges(graph)))
        boost::put(boost::edge_index, graph, e, count++);
    Embedding embedding(boost::num_vertices(graph));
    if (!boost::boyer_myrvold_planarity_test(
            boost::boyer_myrvold_params::graph = graph,
            boost::boyer_myrvold_params::embedding = embedding.data()))
        return std::nullopt;
    return embedding;
}

// Chrobak-Payne's grid drawing of a copy of the plan made maximal planar; none
// for a plan that is not planar. Its first embedding is the planarity test, so
// that a plan without coordinates is tested once before it is drawn.
std::optional<std::vector<GridPoint>> GridDrawing(const Network& net) {
    LayoutGraph graph = SimpleGraphOf(net);
    boost::make_connected(graph);
    std::optional<Embedding> found = EmbeddingOf(graph);
    if (!found) return std::nullopt;
    Embedding embedding = std::move(*found);
    // Edges added to a planar graph by these two keep it planar.
    boost::make_biconnected_planar(graph, embedding.data());
    embedding = EmbeddingOf(graph).value();
    boost::make_maximal_planar(graph, embedding.data());
    embedding = EmbeddingOf(graph).value();
    std::vector<std::size_t> ordering;
    boost::planar_canonical_ordering(graph, embedding.data(), std::back_inserter(ordering));
    std::vector<GridPoint> drawing(boost::num_vertices(graph));
    // The drawing reads the embedding as a property map with a value type.
    const auto embeddingMap = boost::make_iterator_property_map(
        embedding.begin(), boost::get(boost::vertex_index, graph));
    boost::chrobak_payne_straight_line_drawing(graph, embeddingMap, ordering.begin(),
                                               ordering.end(), drawing.data());
    return drawing;
}

bool AnyCoordinates(const Network& net) {
    for (int n = 1; n <= net.nodeCount; ++n)
        if (net.nodes[n].x != 0 || net.nodes[n].y != 0) return true;
    return false;
}

float MeanLength(const Network& net) {
    double sum = 0;
    for (int p = 1; p <= net.pipeCount; ++p)
        sum += net.pipes[p].length;
    const double mean = net.pipeCount > 0 ? sum / net.pipeCount : 0;
    return mean > 0 ? static_cast<float>(mean) : 1.0f;
}

}  // namespace

bool LayOutPlanWithoutCoordinates(Network& net) {
    if (net.pipeLengths != PipeLengths::AsEntered || AnyCoordinates(net)) return false;
    std::vector<GridPoint> drawing(static_cast<std::size_t>(net.nodeCount));
    if (net.nodeCount >= kFewestDrawn) {
        std::optional<std::vector<GridPoint>> grid = GridDrawing(net);
        if (!grid) return false;
        drawing = std::move(*grid);
    } else {
        for (std::size_t v = 0; v < drawing.size(); ++v)
            drawing[v].x = v;
    }
    const float step = MeanLength(net);
    for (int n = 1; n <= net.nodeCount; ++n) {
        const GridPoint& at = drawing[static_cast<std::size_t>(n - 1)];
        net.nodes[n].x = static_cast<float>(at.x + 1) * step;
        net.nodes[n].y = static_cast<float>(at.y + 1) * step;
    }
    return true;
}

}  // namespace pna
