/*
 * Builds object trees from JSON templates, clones a live one and loads templates by key, then
 * checks fields, references and failure handling. A component type is registered with a reader,
 * which fills its fields from JSON, and for cloning also with a writer, which turns them back into
 * JSON. The tree stands and the fields are read before Awake runs, so Awake may use both. A
 * template that cannot be used yields an empty object and one log line instead of null.
 */
#include "CoreFixture.h"
#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Internal/TemplateBuilder.h"
#include "Engine/Core/JsonMath.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Support/TempDir.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace CoreTest
{
using Engine::ComponentRegistry;
using Engine::GameObject;
using Engine::ObjectTemplate;
using Engine::Vector2;

// A component with plain fields and a reference to another object of its template.
class Probe : public Engine::Behaviour
{
public:
    std::string label;
    int count = 0;
    Vector2 offset;
    Engine::Handle<GameObject> target;
    // What Awake saw: fields already set, the whole tree present.
    std::string labelAtAwake;
    bool targetAtAwake = false;
    int awakeCalls = 0;

protected:
    // Copies the fields as they are at this moment; a reader that ran after Awake would leave
    // labelAtAwake empty and targetAtAwake false.
    void Awake() override
    {
        ++awakeCalls;
        labelAtAwake = label;
        targetAtAwake = static_cast<bool>(target);
    }
};

// A type of its own, so that a reader that throws on a wrong field can be registered without
// touching the one for Probe.
class StrictProbe : public Probe
{
};

class TemplateTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        ComponentRegistry::Register<Probe>(
            "Probe",
            [](Probe& p, const nlohmann::json& j, const Engine::TemplateContext& context)
            {
                p.label = j.value("label", std::string());
                p.count = j.value("count", 0);
                if (j.contains("offset"))
                    p.offset = j.at("offset").get<Vector2>();
                // The path is resolved within the tree being built, so the object it names must
                // exist already, even when it is a descendant such as Body/Icon.
                if (j.contains("target"))
                    p.target = Engine::MakeHandle(context.Resolve(j.at("target").get<std::string>()));
            },
            [](const Probe& p, nlohmann::json& j, const Engine::TemplateContext& context)
            {
                j["label"] = p.label;
                j["count"] = p.count;
                j["offset"] = p.offset;
                // Stored as a path rather than a pointer: the reader resolves it in the new tree,
                // which makes a clone refer to its own parts. An empty handle writes no key, and
                // the reader then leaves the target empty in turn.
                if (p.target)
                    j["target"] = context.PathOf(p.target.Get());
            });
    }

    static constexpr const char* kPanel = R"({
        "name": "Panel",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, -20], "pivot": [0.5, 0.5]},
        "components": [{"type": "Probe", "label": "root", "count": 3, "offset": [1, 2], "target": "Body/Icon"}],
        "children": [
            {"name": "Body", "rect": {"pos": [5, 6, 7], "size": [50, 40], "scale": 2, "rot": 45},
             "children": [{"name": "Icon", "components": [{"type": "Probe", "label": "icon"}]}]},
            {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "hidden"}]}
        ]
    })";
};

TEST_F(TemplateTest, BuildsTreeWithRectsAndFieldsBeforeAwake)
{
    auto panelTemplate = ObjectTemplate::FromText(kPanel, "Views/Panel");
    ASSERT_TRUE(panelTemplate->IsValid());
    GameObject* parent = GameObject::Create("Canvas");
    GameObject* panel = Engine::Instantiate(*panelTemplate, parent);

    ASSERT_EQ(panel->Parent(), parent);
    EXPECT_EQ(panel->Name(), "Panel");
    EXPECT_EQ(panel->GetRectTransform()->SizeDelta(), Vector2(-20.0f, -20.0f));
    auto* body = panel->Find("Body")->GetRectTransform();
    // The first two numbers of pos become the anchored position, the third the local z.
    EXPECT_EQ(body->AnchoredPosition(), Vector2(5.0f, 6.0f));
    EXPECT_FLOAT_EQ(body->LocalPosition().z, 7.0f);
    // A single number for scale applies to x and y and leaves z at 1.
    EXPECT_EQ(body->LocalScale(), Engine::Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(body->LocalRotation(), 45.0f);

    auto* probe = panel->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->offset, Vector2(1.0f, 2.0f));
    EXPECT_EQ(probe->target.Get(), panel->Find("Body/Icon"));
    EXPECT_EQ(probe->labelAtAwake, "root");
    EXPECT_TRUE(probe->targetAtAwake);
    EXPECT_EQ(panel->Find("Body/Icon")->GetComponent<Probe>()->awakeCalls, 1);

    auto* hidden = panel->Find("Hidden");
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(hidden->GetComponent<Probe>()->awakeCalls, 0) << "inactive parts of a template stay asleep";
    EXPECT_TRUE(log.Problems().empty());

    // A template instantiates any number of times.
    GameObject* second = panelTemplate->Instantiate();
    EXPECT_EQ(second->Parent(), nullptr);
    EXPECT_NE(second->GetComponent<Probe>(), probe);
}

TEST_F(TemplateTest, BrokenTemplateGivesOneLineNamingTheKeyAndAnEmptyObject)
{
    // at() throws when count is absent, and the conversion to int throws when it is text, which
    // gives the table a field read that fails.
    ComponentRegistry::Register<StrictProbe>("StrictProbe", [](StrictProbe& p, const nlohmann::json& j)
                                             { p.count = j.at("count").get<int>(); });
    struct Case
    {
        const char* text;
        const char* expectedDetail;
        // Name of the resulting object. "Broken" marks the cases whose name could not be read,
        // where the object is named by the full key Views/Broken.
        const char* expectedName;
    };
    // One level past the cap: the root and MaxTemplateDepth generations of children.
    std::string deepChildren = R"({"name": "P", "children": [)";
    // With a cap of 24 the loop adds 23 nested children and the line after it the 24th, making 25
    // objects with the root. The JSON itself is 49 levels deep (25 objects and 24 lists), below
    // the parser's limit of 64, so the object cap is what refuses it.
    for (size_t i = 1; i < Engine::Detail::MaxTemplateDepth; ++i)
        deepChildren += R"({"name": "C", "children": [)";
    deepChildren += R"({"name": "C"})";
    for (size_t i = 0; i < Engine::Detail::MaxTemplateDepth; ++i)
        deepChildren += "]}";
    const std::string deepJson = std::string(40000, '[') + std::string(40000, ']');
    // The cases keep pointers into deepJson and deepChildren, so both strings must outlive the
    // table and stay unchanged.
    const Case cases[] = {
        {"{ not json", "not valid JSON", "Broken"},
        {deepJson.c_str(), "not valid JSON: nested deeper than 64 levels", "Broken"},
        {deepChildren.c_str(), "objects nested deeper than 24", "P"},
        {"[1, 2]", "expected an object", "Broken"},
        {R"({"name": 5})", "name: expected a string", "Broken"},
        {R"({"name": "P", "active": "yes"})", "active: expected true or false", "P"},
        {R"({"name": "P", "rect": {"size": [1]}})", "rect.size: expected 2 numbers", "P"},
        {R"({"name": "P", "rect": {"rot": "left"}})", "rect.rot: expected a number", "P"},
        {R"({"name": "P", "components": {}})", "components: expected a list", "P"},
        {R"({"name": "P", "components": [{"label": "x"}]})",
         "components[0]: expected an object with a \"type\"", "P"},
        {R"({"name": "P", "children": [{"components": [{"type": "Nope"}]}]})",
         "children[0].components[0]: unknown component type \"Nope\"", "P"},
        {R"({"name": "P", "children": [{"name": "C", "components": [{"type": "StrictProbe", "count": "many"}]}]})",
         "fields of StrictProbe on 'C'", "P"},
    };
    for (const Case& c : cases)
    {
        EngineTest::LogCapture capture;
        auto broken = ObjectTemplate::FromText(c.text, "Views/Broken");
        GameObject* object = broken->Instantiate();
        const auto problems = capture.Problems();
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_NE(problems[0].find("\"Views/Broken\""), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.expectedDetail), std::string::npos) << problems[0];
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->ChildCount(), 0) << c.text;
        // The one component left is the object's own transform; of a partly readable template
        // nothing but the name is kept.
        EXPECT_EQ(object->Components().size(), 1u) << c.text;
        EXPECT_TRUE(object->ActiveSelf());
        if (std::string(c.expectedName) != "Broken")
            EXPECT_EQ(object->Name(), c.expectedName);
        else
            EXPECT_EQ(object->Name(), "Views/Broken");
    }
    // The half-built tree of the failed field read is gone, not left in the scene.
    Step();
    // Destruction waits for the end of the frame, hence the Step. After it one root per case
    // remains, 12 in all.
    EXPECT_EQ(Engine::AllRootObjects().size(), std::size(cases));
}

TEST_F(TemplateTest, CloneOfLiveObjectMapsReferencesIntoTheCopy)
{
    GameObject* original = ObjectTemplate::FromText(kPanel, "Views/Panel")->Instantiate();
    auto* probe = original->GetComponent<Probe>();
    // Changed after building, so the copy matches only if it is taken from the live object and not
    // from the template.
    probe->label = "changed at run time";
    original->Find("Body")->GetRectTransform()->SetAnchoredPosition({9.0f, 9.0f});

    GameObject* copy = Engine::Instantiate(*original);
    ASSERT_NE(copy, original);
    auto* copied = copy->GetComponent<Probe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->label, "changed at run time");
    EXPECT_EQ(copied->target.Get(), copy->Find("Body/Icon")) << "points into the copy, not the original";
    EXPECT_EQ(copy->Find("Body")->GetRectTransform()->AnchoredPosition(), Vector2(9.0f, 9.0f));
    EXPECT_FALSE(copy->Find("Hidden")->ActiveSelf());
}

TEST_F(TemplateTest, LoadByKeyThroughTheCatalogueOrThePackagedPath)
{
    EngineTest::TempDir assets;
    std::filesystem::create_directories(assets / "Views");
    std::filesystem::create_directories(assets / "views");
    std::ofstream(assets / "Views" / "Panel.json") << kPanel;
    std::ofstream(assets / "views" / "popup.json") << R"({"name": "Popup"})";
    // Popup is found through the catalogue, whose path differs from the key. Panel is not listed,
    // so its key serves as the path with .json added. Gone is listed without a file, and Missing
    // is neither listed nor on disk.
    std::ofstream(assets / "catalogue.json")
        << R"({"assets": {"Views/Popup": {"path": "views/popup.json", "labels": ["view"]},
                          "Views/Gone": {"path": "views/gone.json"}}})";
    Engine::Application::SetAssetsPath(assets.Path().string());

    EXPECT_EQ(Engine::InstantiateTemplate("Views/Popup")->Name(), "Popup");
    EXPECT_EQ(Engine::AssetCatalogue::Default().RefCount("Views/Popup"), 0)
        << "bytes handed back after parsing";
    GameObject* panel = Engine::InstantiateTemplate("Views/Panel");
    EXPECT_EQ(panel->Name(), "Panel");
    // Both calls yield the same template object, so a loaded template is shared between its users.
    EXPECT_EQ(ObjectTemplate::Load("Views/Panel"), ObjectTemplate::Load("Views/Panel"));
    EXPECT_TRUE(log.Problems().empty());

    for (const char* key : {"Views/Missing", "Views/Gone"})
    {
        EngineTest::LogCapture capture;
        GameObject* missing = Engine::InstantiateTemplate(key);
        EXPECT_EQ(missing->Name(), key);
        EXPECT_EQ(missing->ChildCount(), 0);
        ASSERT_EQ(capture.Problems().size(), 1u) << key;
        EXPECT_NE(capture.Problems()[0].find(key), std::string::npos) << capture.Problems()[0];
    }
}
} // namespace CoreTest
