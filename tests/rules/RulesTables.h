// The data tables of a rules test: records written by the fixture writers into a game
// folder, read back by the real readers and made the program's tables while the test
// runs; the rules' links are cleared around each test.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTables.h"
#include "rules/RulesLinks.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel::test {

class RulesTables {
public:
	RulesTables()
	    : scope_(dir_.Path())
	{
		Links() = {};
	}
	~RulesTables()
	{
		FItem = nullptr;
		FNpc = nullptr;
		FSkill = nullptr;
		FSceneData = nullptr;
		Links() = {};
	}
	const TempDir &Dir() const { return dir_; }
	RulesTables(const RulesTables &) = delete;
	RulesTables &operator=(const RulesTables &) = delete;

	void Items(const std::vector<rItemRec> &records)
	{
		WriteTable(dir_, TFItem::Spec, records);
		item_ = std::make_unique<TFItem>();
		EXPECT_TRUE(item_->ReadFile());
		FItem = item_.get();
	}
	void Npcs(const std::vector<rNpcRec> &records)
	{
		WriteTable(dir_, TFNpc::Spec, records);
		npc_ = std::make_unique<TFNpc>();
		EXPECT_TRUE(npc_->ReadFile());
		FNpc = npc_.get();
	}
	void Skills(const std::vector<rSkillRec> &records)
	{
		WriteTable(dir_, TFSkill::Spec, records);
		skill_ = std::make_unique<TFSkill>();
		EXPECT_TRUE(skill_->ReadFile());
		FSkill = skill_.get();
	}
	void Scenes(const std::vector<rSceneRec> &records)
	{
		WriteTable(dir_, TFSceneData::Spec, records);
		scene_ = std::make_unique<TFSceneData>();
		EXPECT_TRUE(scene_->ReadFile());
		FSceneData = scene_.get();
	}

private:
	TempDir dir_;
	ScopedGameFolder scope_;
	std::unique_ptr<TFItem> item_;
	std::unique_ptr<TFNpc> npc_;
	std::unique_ptr<TFSkill> skill_;
	std::unique_ptr<TFSceneData> scene_;
};

inline rItemRec ItemRecord(std::uint16_t id)
{
	rItemRec r;
	r.Id = id;
	r.Name = "item" + std::to_string(id);
	return r;
}

inline rNpcRec NpcRecord(std::uint16_t id)
{
	rNpcRec r;
	r.Id = id;
	r.Name = "npc" + std::to_string(id % 100000);
	return r;
}

} // namespace orvel::test
