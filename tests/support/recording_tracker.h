// An analytics tracker that keeps what it is given.
#pragma once

#include <map>

#include "frame/analytics/analytic_tracker.h"

namespace Testing {

struct RecordingTracker : Orvane::AnalyticTrackerAbstract {
    struct Event {
        std::string name;
        Orvane::AnalyticsParams parameters;

        // "ad_action ad_type=banner placement=auto_load", with the keys in their order.
        std::string Text() const {
            std::string text = name;
            if (!parameters) return text;
            for (const auto& [key, value] : *parameters) text += " " + key + "=" + Orvane::ToString(value);
            return text;
        }
    };

    AnalyticTrackerAbstract& Initialize(const std::any&, bool) override {
        SetInitialized(true);
        return *this;
    }
    void LogEvent(const std::string& name, const Orvane::AnalyticsParams& dict) override {
        events.push_back({name, dict});
    }
    void SetProperty(const std::string& key, const std::string& value) override { properties[key] = value; }
    void LeaveBreadcrumb(const std::string& bc, const Orvane::AnalyticsParams&) override {
        breadcrumbs.push_back(bc);
    }

    // The texts of the events of that name, or of all.
    std::vector<std::string> Texts(std::string_view name = {}) const {
        std::vector<std::string> texts;
        for (const Event& event : events) {
            if (name.empty() || event.name == name) texts.push_back(event.Text());
        }
        return texts;
    }

    std::vector<Event> events;
    std::map<std::string, std::string> properties;
    std::vector<std::string> breadcrumbs;
};

}  // namespace Testing
