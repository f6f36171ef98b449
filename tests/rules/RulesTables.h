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

// An item of <kind> with up to two effects, each <amount> as the table stores it (plus 100).
inline rItemRec EffectRecord(std::uint16_t id, std::uint8_t kind, std::uint16_t code1, std::int32_t amount1,
    std::uint16_t code2 = 0, std::int32_t amount2 = 0)
{
	rItemRec r = ItemRecord(id);
	r.Kind = kind;
	r.EffectKind = { code1, code2 };
	r.EffectValue = { code1 ? amount1 + 100 : 0, code2 ? amount2 + 100 : 0 };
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
