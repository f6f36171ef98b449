// The sample server's route walk: on the client's first keep-alive in the world it sends a
// stored route of two steps (88/12) and the step to walk (88/13). The first step leads to
// the harbour's walled door and on to a point of the snowfield; the walk into the door
// (88/101) is answered with the change onto the snowfield (kind 12), the arrival (88/102)
// with the second step, far across the snowfield. Every sign-in (each connection) gets the
// route anew.
#include <cstdint>
#include <string>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kRouteKind = 88;
constexpr std::uint8_t kRouteKeepAlive = 201;

void RoutePut16(std::string &body, std::uint16_t v)
{
	body.push_back(static_cast<char>(v & 0xFF));
	body.push_back(static_cast<char>(v >> 8));
}

struct RoutePoint {
	std::uint16_t map, x, y;
};

std::string RouteStepBytes(std::uint16_t number, std::initializer_list<RoutePoint> points)
{
	std::string step;
	RoutePut16(step, number);
	step.push_back(static_cast<char>(points.size()));
	for (const RoutePoint &p : points) {
		RoutePut16(step, p.map);
		RoutePut16(step, p.x);
		RoutePut16(step, p.y);
	}
	RoutePut16(step, 0); // no NPC to talk to
	step.push_back(0); // the points walked one by one
	return step;
}

std::string RouteBody()
{
	std::string rest;
	RoutePut16(rest, 2);
	rest += RouteStepBytes(1, { { 10001, 660, 300 }, { 10002, 250, 450 } });
	rest += RouteStepBytes(2, { { 10002, 720, 200 } });
	return SampleBody(kRouteKind, 12, rest);
}

std::string RouteStepBody(std::uint16_t step)
{
	std::string rest;
	RoutePut16(rest, step);
	rest.push_back(1);
	return SampleBody(kRouteKind, 13, rest);
}

} // namespace

void InstallRouteAnswers(scripted::ScriptedServer &server)
{
	const std::string keepAlive(1, static_cast<char>(kRouteKeepAlive));
	server.AnswerEachConnection(scripted::Kind(kRouteKeepAlive), { keepAlive, RouteBody(), RouteStepBody(1) }, 1);
	server.AnswerEachConnection(scripted::KindSub(kRouteKind, 101), { SampleMapChangeBody(10002, 400, 300) }, 1);
	server.AnswerEachConnection(scripted::KindSub(kRouteKind, 102), { RouteStepBody(2) }, 1);
}

void InstallRouteScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallCharactersScenario(server, config);
	InstallRouteAnswers(server);
}

} // namespace orvel::sample
