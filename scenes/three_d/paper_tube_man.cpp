#include "scenes/three_d/paper_tube_man.h"

#include <cmath>
#include <iterator>

#include "platform/opengl.h"
#include "scenes/gl_shapes.h"

namespace kesu {
namespace {

// How a segment's azimuth follows from its turn.
enum class Azimuth : std::uint8_t {
  Turn,         // A = turn
  NegatedTurn,  // A = -turn
  FootPlate,    // E = tilt, A = turn + offset
};

struct SegmentRow {
  double length;      // times size
  FigurePoint start;
  double offset;      // added to the tilt (chains) or to the turn (foot plates)
  Azimuth azimuth;
};

// The twenty segments, in the order of their fields. The two sides are not mirror images.
constexpr SegmentRow kSegments[kTubeSegmentCount] = {
    {0.3, FigurePoint::Waist, 1.5708, Azimuth::Turn},               // trunk
    {0.3, FigurePoint::Waist, -1.5708, Azimuth::NegatedTurn},       // lower trunk
    {0.3, FigurePoint::Hip, -1.2708, Azimuth::NegatedTurn},         // left thigh
    {0.3, FigurePoint::LeftKnee, -1.5708, Azimuth::Turn},           // left shin
    {0.3, FigurePoint::LeftAnkle, 1.5708, Azimuth::FootPlate},      // left foot, first plate
    {0.3, FigurePoint::LeftAnkle, 1.4708, Azimuth::FootPlate},      // left foot, second plate
    {0.3, FigurePoint::Hip, -2.0211, Azimuth::NegatedTurn},         // right thigh
    {0.3, FigurePoint::RightKnee, -1.5708, Azimuth::NegatedTurn},   // right shin
    {0.3, FigurePoint::RightAnkle, 1.5708, Azimuth::FootPlate},     // right foot, first plate
    {0.3, FigurePoint::RightAnkle, 1.70101, Azimuth::FootPlate},    // right foot, second plate
    {0.3, FigurePoint::Shoulder, -1.2708, Azimuth::NegatedTurn},    // left upper arm
    {0.3, FigurePoint::LeftElbow, -1.5708, Azimuth::Turn},          // left forearm
    {0.3, FigurePoint::Shoulder, -2.0211, Azimuth::NegatedTurn},    // right upper arm
    {0.3, FigurePoint::RightElbow, -1.5708, Azimuth::NegatedTurn},  // right forearm
    {0.1, FigurePoint::LeftWrist, -1.5708, Azimuth::Turn},          // left finger
    {0.1, FigurePoint::LeftWrist, -0.9474, Azimuth::Turn},          // left thumb
    {0.1, FigurePoint::RightWrist, -1.5708, Azimuth::NegatedTurn},  // right finger
    {0.1, FigurePoint::RightWrist, -2.0972, Azimuth::NegatedTurn},  // right thumb
    {0.06, FigurePoint::Shoulder, 1.5708, Azimuth::Turn},           // neck
    {0.2, FigurePoint::NeckTop, 1.5708, Azimuth::Turn},             // head
};

const SegmentRow& row(TubeSegment s) { return kSegments[static_cast<int>(s)]; }

// --- the drawing ---

enum class Primitive : std::uint8_t { Fan, Strip };

// Ring offsets: level (r cos, 0, r sin), facing (r cos, r sin, 0), side (0, ry cos, rz sin).
enum class Ring : std::uint8_t { Level, Facing, Side };

// Which colour pair a primitive uses; A is the colour of the first ring, B of the second.
enum class Colours : std::uint8_t { Crown, Limb, Face2, Face3, Face4 };

// A ring centre: a point of the figure plus an offset (times size). The eyes add their
// sideways offset +-e, which is not multiplied by size.
struct Centre {
  FigurePoint point;
  double dx = 0, dy = 0, dz = 0;
  int eyeSide = 0;
};

struct TubeRow {
  Primitive kind;
  Ring ring;
  double radiusA[2];  // r, or ry and rz of a side ring (times size)
  double radiusB[2];
  Centre a, b;
  Colours colours;
  bool mouth = false;  // the radius is also multiplied by partRadius
};

using P = FigurePoint;
constexpr Colours kLimb = Colours::Limb;

// The crown and the 26 tubes, in drawing order.
const TubeRow kTubes[] = {
    {Primitive::Fan, Ring::Level, {0.09, 0.09}, {0, 0}, {P::HeadTop}, {P::HeadTop}, Colours::Crown},
    {Primitive::Strip, Ring::Level, {0.07, 0.07}, {0.07, 0.07}, {P::NeckTop}, {P::HeadTop}, kLimb},
    {Primitive::Strip, Ring::Level, {0.03, 0.03}, {0.03, 0.03}, {P::Shoulder}, {P::NeckTop}, kLimb},
    {Primitive::Strip, Ring::Level, {0.01, 0.01}, {0.01, 0.01}, {P::LeftWrist}, {P::LeftFingerTip}, kLimb},
    {Primitive::Strip, Ring::Level, {0.01, 0.01}, {0.01, 0.01}, {P::LeftWrist}, {P::LeftThumbTip}, kLimb},
    {Primitive::Strip, Ring::Level, {0.02, 0.02}, {0.02, 0.02}, {P::LeftElbow}, {P::LeftWrist}, kLimb},
    {Primitive::Strip, Ring::Level, {0.02, 0.02}, {0.02, 0.02}, {P::Shoulder}, {P::LeftElbow}, kLimb},
    {Primitive::Strip, Ring::Level, {0.02, 0.02}, {0.02, 0.02}, {P::Shoulder}, {P::RightElbow}, kLimb},
    {Primitive::Strip, Ring::Level, {0.02, 0.02}, {0.02, 0.02}, {P::RightElbow}, {P::RightWrist}, kLimb},
    {Primitive::Strip, Ring::Level, {0.01, 0.01}, {0.01, 0.01}, {P::RightWrist}, {P::RightFingerTip}, kLimb},
    {Primitive::Strip, Ring::Level, {0.01, 0.01}, {0.01, 0.01}, {P::RightWrist}, {P::RightThumbTip}, kLimb},
    {Primitive::Strip, Ring::Level, {0.05, 0.05}, {0.05, 0.05}, {P::Shoulder}, {P::Waist}, kLimb},
    {Primitive::Strip, Ring::Level, {0.05, 0.05}, {0.05, 0.05}, {P::Hip}, {P::Waist}, kLimb},
    {Primitive::Strip, Ring::Level, {0.03, 0.03}, {0.03, 0.03}, {P::Hip}, {P::LeftKnee}, kLimb},
    {Primitive::Strip, Ring::Level, {0.03, 0.03}, {0.03, 0.03}, {P::LeftKnee}, {P::LeftAnkle}, kLimb},
    {Primitive::Strip, Ring::Side, {0.03, 0.02}, {0.01, 0.04}, {P::LeftAnkle}, {P::LeftFoot1Tip}, kLimb},
    {Primitive::Strip, Ring::Side, {0.03, 0.02}, {0.01, 0.04}, {P::LeftAnkle}, {P::LeftFoot2Tip}, kLimb},
    {Primitive::Strip, Ring::Facing, {0.02, 0.02}, {0.02, 0.02}, {P::HeadTop, 0, -0.08, 0.03, -1},
     {P::HeadTop, 0, -0.08, 0.08, -1}, Colours::Face2},  // right eye
    {Primitive::Strip, Ring::Facing, {0.02, 0.02}, {0.02, 0.02}, {P::HeadTop, 0, -0.08, 0.03, 1},
     {P::HeadTop, 0, -0.08, 0.08, 1}, Colours::Face2},  // left eye
    {Primitive::Strip, Ring::Facing, {0.02, 0.02}, {0.02, 0.02}, {P::MouthPoint, 0, -0.01, 0.01},
     {P::MouthPoint, 0, -0.01, 0.08}, Colours::Face2, true},  // mouth
    {Primitive::Strip, Ring::Facing, {0.01, 0.01}, {0.01, 0.01}, {P::HeadMiddle, 0, -0.02, 0.06},
     {P::HeadMiddle, 0, -0.02, 0.08}, Colours::Face3},  // nose
    {Primitive::Strip, Ring::Side, {0.03, 0.03}, {0.03, 0.03}, {P::HeadMiddle, 0.06, -0.01, 0.01},
     {P::HeadMiddle, 0.07, -0.01, 0.07}, Colours::Face3},  // left ear
    {Primitive::Strip, Ring::Side, {0.03, 0.03}, {0.03, 0.03}, {P::HeadMiddle, -0.06, -0.01, 0.01},
     {P::HeadMiddle, -0.07, -0.01, 0.07}, Colours::Face4},  // right ear
    {Primitive::Strip, Ring::Level, {0.03, 0.03}, {0.03, 0.03}, {P::Hip}, {P::RightKnee}, kLimb},
    {Primitive::Strip, Ring::Level, {0.03, 0.03}, {0.03, 0.03}, {P::RightKnee}, {P::RightAnkle}, kLimb},
    {Primitive::Strip, Ring::Side, {0.03, 0.02}, {0.03, 0.02}, {P::RightAnkle}, {P::RightFoot1Tip}, kLimb},
    {Primitive::Strip, Ring::Side, {0.01, 0.01}, {0.01, 0.01}, {P::RightAnkle}, {P::RightFoot2Tip}, kLimb},
};

struct Rgb {
  float r, g, b;
};

struct RgbPair {
  Rgb a, b;
};

// The colours of the first and the second ring at sweep value c (components above 1 are
// clamped by the GL).
RgbPair colourPair(Colours set, float c) {
  switch (set) {
    case Colours::Crown: return {{0.5f, 0, c}, {0.5f, 0, c}};
    case Colours::Limb: return {{0.4f, c + 1, 2}, {1.5f, 0, c + 3}};
    case Colours::Face2: return {{2.4f, c + 1, 2}, {2.4f, c + 1, 2}};
    case Colours::Face3: return {{2.4f, c + 1, 3}, {2.4f, c + 1, 3}};
    case Colours::Face4: break;
  }
  return {{2.4f, c + 1, 4}, {2.4f, c + 1, 4}};
}

Point3 ringOffset(Ring ring, double ry, double rz, float cosA, float sinA) {
  switch (ring) {
    case Ring::Level: return {ry * cosA, 0, ry * sinA};
    case Ring::Facing: return {ry * cosA, ry * sinA, 0};
    case Ring::Side: break;
  }
  return {0, ry * cosA, rz * sinA};
}

void vertex(const Rgb& colour, const Point3& p) {
  glColor3f(colour.r, colour.g, colour.b);
  glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

}  // namespace

float& PaperTubeManPose::joint(int position) {
  const int i = position - 21;
  SegmentAngles& s = joints.at(static_cast<std::size_t>(i / 2));
  return i % 2 == 0 ? s.tilt : s.turn;
}

float PaperTubeManPose::joint(int position) const { return const_cast<PaperTubeManPose&>(*this).joint(position); }

PaperTubeManPose paperTubeManRestPose() {
  PaperTubeManPose p;
  p.angle = 0;
  p.rotateFlag = 1;
  p.size = 1;
  p.partRadius = 0;
  p.angleStep = 1;
  p.axisX = 0, p.axisY = 1, p.axisZ = 0;
  p.translateX = -2.5f, p.translateY = 1, p.translateZ = -6;
  p.scaleX = p.scaleY = p.scaleZ = 2;
  p.joint(21) = 2.1e-06f;  // trunk
  p.joint(25) = 2.5e-05f;  // left thigh
  p.joint(27) = 2.7e-05f;  // left shin
  p.joint(33) = 3.3e-06f;  // right thigh
  p.joint(41) = 4.1e-08f;  // left upper arm
  p.joint(43) = 4.3e-07f;  // left forearm
  p.joint(47) = 4.7e-07f;  // right forearm
  p.joint(49) = 1.0f;      // left finger
  p.joint(53) = 1.0f;      // right finger
  return p;
}

FigurePoint segmentStart(TubeSegment segment) { return row(segment).start; }

Point3 segmentVector(const PaperTubeManPose& pose, TubeSegment segment, double lengthFactor) {
  const SegmentRow& r = row(segment);
  const SegmentAngles& a = pose[segment];
  const double length = (lengthFactor < 0 ? r.length : lengthFactor) * static_cast<double>(pose.size);
  if (r.azimuth == Azimuth::FootPlate) {
    const double cosE = std::cos(a.tilt), sinE = std::sin(a.tilt);  // single precision
    const double azimuth = static_cast<double>(a.turn) + r.offset;
    return {length * cosE * std::cos(azimuth), length * sinE, length * cosE * std::sin(azimuth)};
  }
  const double elevation = static_cast<double>(a.tilt) + r.offset;
  const double cosE = std::cos(elevation), sinE = std::sin(elevation);
  const float turn = r.azimuth == Azimuth::NegatedTurn ? -a.turn : a.turn;
  const double cosA = std::cos(turn), sinA = std::sin(turn);  // single precision
  return {length * cosE * cosA, length * sinE, length * cosE * sinA};
}

FigurePoints paperTubeManPoints(const PaperTubeManPose& pose) {
  FigurePoints p{};
  p[static_cast<int>(FigurePoint::Waist)] = {pose.baseX, pose.baseY, pose.baseZ};
  // Every segment starts at the waist or at the end of a segment before it in the table.
  for (int s = 0; s < kTubeSegmentCount; ++s) {
    const auto segment = static_cast<TubeSegment>(s);
    p[static_cast<int>(segmentEnd(segment))] =
        p[static_cast<int>(row(segment).start)] + segmentVector(pose, segment);
  }
  const Point3 neckTop = p[static_cast<int>(FigurePoint::NeckTop)];
  p[static_cast<int>(FigurePoint::HeadMiddle)] = neckTop + segmentVector(pose, TubeSegment::Head, 0.1);
  p[static_cast<int>(FigurePoint::MouthPoint)] = neckTop + segmentVector(pose, TubeSegment::Head, 0.04);
  return p;
}

Point3 paperTubeManPoint(const PaperTubeManPose& pose, FigurePoint point) {
  return paperTubeManPoints(pose)[static_cast<int>(point)];
}

namespace {

// One whole picture of the figure; without `paint` only its changes of GL state (the
// model-view matrix and the colour the last tube ends with).
void paintPaperTubeMan(const PaperTubeManPose& pose, bool paint) {
  if (paint) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glTranslatef(pose.translateX, pose.translateY, pose.translateZ);
  // A turn about the zero axis is undefined in GL: it turns nothing.
  if (pose.rotateFlag == 1 && (pose.axisX != 0 || pose.axisY != 0 || pose.axisZ != 0))
    glRotatef(pose.angle, pose.axisX, pose.axisY, pose.axisZ);
  glScaled(pose.scaleX, pose.scaleY, pose.scaleZ);
  if (!paint) {
    const TubeRow& last = kTubes[std::size(kTubes) - 1];
    const RgbPair colours = colourPair(last.colours, 2 / (362.0f + 2));  // the ring's last step
    const Rgb& c = last.kind == Primitive::Strip ? colours.b : colours.a;
    glColor3f(c.r, c.g, c.b);
    return;
  }

  const FigurePoints points = paperTubeManPoints(pose);
  const double size = pose.size;
  const SegmentAngles head = pose[TubeSegment::Head];
  const double eye = 0.03 * std::cos(static_cast<double>(head.tilt)) * std::cos(head.turn);  // not times size
  const auto centre = [&](const Centre& c) {
    const Point3& p = points[static_cast<int>(c.point)];
    return Point3{p.x + c.dx * size + c.eyeSide * eye, p.y + c.dy * size, p.z + c.dz * size};
  };
  for (const TubeRow& t : kTubes) {
    const double factor = t.mouth ? static_cast<double>(pose.partRadius) * size : size;
    const Point3 a = centre(t.a), b = centre(t.b);
    const double ryA = t.radiusA[0] * factor, rzA = t.radiusA[1] * factor;
    const double ryB = t.radiusB[0] * factor, rzB = t.radiusB[1] * factor;
    glBegin(t.kind == Primitive::Fan ? GL_TRIANGLE_FAN : GL_QUAD_STRIP);
    sweepRing([&](float cosA, float sinA, float c) {
      const RgbPair colours = colourPair(t.colours, c);
      vertex(colours.a, a + ringOffset(t.ring, ryA, rzA, cosA, sinA));
      if (t.kind == Primitive::Strip) vertex(colours.b, b + ringOffset(t.ring, ryB, rzB, cosA, sinA));
    });
    glEnd();
  }
}

}  // namespace

void drawPaperTubeMan(const PaperTubeManPose& pose) {
  // A whole picture: handed to the layer, which rasterizes it when its pixels are needed.
  drawWholeGlPicture(pose.dc, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                     [pose](bool paint) { paintPaperTubeMan(pose, paint); });
}

}  // namespace kesu
