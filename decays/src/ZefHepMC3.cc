// Events in HepMC3's ASCII format, through HepMC3's own writer.

#include "ZefDecayForms.hh"
#include "ZefDecaysDetail.hh"

#include <HepMC3/GenEvent.h>
#include <HepMC3/GenParticle.h>
#include <HepMC3/GenVertex.h>
#include <HepMC3/WriterAscii.h>

#include <stdexcept>

namespace zef::decays
{
// Turns each event of a batch into one HepMC3 event, with a vertex per decay, and writes it out as
// ASCII. The constructor opens the file and throws if that fails, after which Write may run for
// several batches. Close or else the destructor ends the output. Close also drops the state held
// here, so neither Write nor Close may follow it.
struct HepMC3File::Impl
{
  // Kept by reference, so the generator must outlive the calls to Write.
  const Generator& generator;
  HepMC3::WriterAscii writer;
  Impl(const std::string& path, const Generator& g) : generator(g), writer(path) {}
};

HepMC3File::HepMC3File(const std::string& path, const Generator& generator)
  : fImpl(std::make_unique<Impl>(path, generator))
{
  if (fImpl->writer.failed()) throw std::runtime_error(path + ": cannot be opened for writing");
}

HepMC3File::~HepMC3File()
{
  if (fImpl) fImpl->writer.close();
}

void HepMC3File::Write(const Batch& batch)
{
  const bool vertices = fImpl->generator.GetSettings().vertices;
  std::vector<HepMC3::GenParticlePtr> particles;
  for (std::size_t e = 0; e < batch.Events(); ++e) {
    // Event e owns rows starts[e] up to but not including starts[e + 1], and needs at least one
    // row.
    const std::size_t begin = batch.starts[e];
    const std::size_t end = batch.starts[e + 1];
    HepMC3::GenEvent event(HepMC3::Units::MEV, HepMC3::Units::MM);
    event.set_event_number(static_cast<int>(batch.rows[begin].event));
    particles.clear();
    for (std::size_t r = begin; r < end; ++r) {
      const Row& row = batch.rows[r];
      particles.push_back(std::make_shared<HepMC3::GenParticle>(
        HepMC3::FourVector(row.px, row.py, row.pz, row.e), row.pdg, row.status));
      // The table's mass, not the one the four-momentum's rounding gives.
      particles.back()->set_generated_mass(fImpl->generator.SpeciesMass(row.species));
    }
    // A vertex per decay: the decayed particle in, its products out. The
    // rows of one parent's products follow each other.
    std::size_t r = begin + 1;
    // Parents 0, 0, 0, 1, 1 in rows 1 to 5 make two vertices, with three and two products.
    while (r < end) {
      // The parent index counts from the event's first row, as `particles` does, not from the
      // batch's.
      const auto parent = static_cast<std::size_t>(batch.rows[r].parent);
      auto vertex = std::make_shared<HepMC3::GenVertex>();
      if (vertices) {
        const Row& row = batch.rows[r];
        // The first product's row places the vertex; 0.1 ns becomes about 29.98 mm.
        vertex->set_position(HepMC3::FourVector(row.x, row.y, row.z, detail::kLightSpeed * row.t));
      }
      vertex->add_particle_in(particles[parent]);
      for (; r < end && static_cast<std::size_t>(batch.rows[r].parent) == parent; ++r) {
        vertex->add_particle_out(particles[r - begin]);
      }
      event.add_vertex(vertex);
    }
    fImpl->writer.write_event(event);
  }
}

bool HepMC3File::Close()
{
  const bool failed = fImpl->writer.failed();
  fImpl->writer.close();
  const bool ok = !failed;
  // An empty fImpl keeps the destructor from closing the writer again.
  fImpl.reset();
  return ok;
}
}  // namespace zef::decays
